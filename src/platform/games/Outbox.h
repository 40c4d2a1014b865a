#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/games/PlayRound.h"

struct sqlite3;

namespace platform {

// What a score or round carries on its way to a shared server: an id made on this machine, so that a send
// repeated after a timeout is stored once there, and the player's name.
struct Outgoing {
  std::string id;
  std::string player;
};

// A score waiting to be sent, as the server keeps it.
struct OutgoingScore {
  Outgoing out;
  std::string board;
  std::int64_t score = 0;
  std::string sentAt;
};

// A round waiting to be sent: the summary the server keeps (not the quiz's questions).
struct OutgoingRound {
  Outgoing out;
  PlayRound round;
};

// The outbox in the local score database: the rows still to be sent to the server, written in the same
// transaction as the row they copy, so that nothing the game stored is lost on the way.
class Outbox {
 public:
  // The outbox's tables, created by the schema's upgrade.
  static const char* Tables();
  // A random 128-bit id in hex.
  static std::string NewId();

  // Inside the caller's transaction; false (the connection's error) when it could not be added.
  static bool Add(sqlite3* db, const OutgoingScore& score);
  static bool Add(sqlite3* db, const OutgoingRound& round);

  // The oldest rows still waiting, at most `most` of each kind; none when the file could not be read now.
  struct Batch {
    std::vector<OutgoingScore> scores;
    std::vector<OutgoingRound> rounds;
    bool Empty() const { return scores.empty() && rounds.empty(); }
    std::size_t Size() const { return scores.size() + rounds.size(); }
  };
  static std::optional<Batch> Take(sqlite3* db, std::size_t most);
  // Forgets the rows the server has; false when the file could not be written now (they are sent again).
  static bool Remove(sqlite3* db, const Batch& sent);
  // How many rows wait; -1 when it could not be read now.
  static std::int64_t Count(sqlite3* db);
  // This machine's id, made on first use; empty when the file could not be written now.
  static std::string MachineId(sqlite3* db);
};

}  // namespace platform
