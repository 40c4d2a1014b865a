#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/games/Outbox.h"
#include "platform/games/ScoreStore.h"
#include "platform/server/PgConnection.h"

namespace platform {

// The game's statements on a shared PostgreSQL server (share/postgres/schema.sql): the schema's version
// checked, this machine named for row-level security, scores and rounds added once by their ids, the
// leaderboard read with every player's name. Every call blocks on the network: the game makes them on the
// server link's own thread.
class ScoreServer {
 public:
  static constexpr int kSchemaVersion = 1;

  enum class Sent { All, ConnectionLost, Failed };

  explicit ScoreServer(PgConnection& connection) : connection_(connection) {}

  // Readies the connection for this machine: empty when the server speaks kSchemaVersion, else why not
  // (`wrongSchema` tells a schema of another version from a failure to ask).
  std::string Prepare(const std::string& machineId, bool& wrongSchema);
  // Adds the batch in one transaction; a row the server has already (a send repeated) is kept once. A row
  // the server refuses for its content is named in `refused` and left out, the rest sent again without it.
  Sent Send(const Outbox::Batch& batch, const std::string& machineId, std::vector<std::string>& refused);
  // The best `perBoard` scores of every board, boards by name, best first (the earlier of equal scores first).
  std::optional<std::vector<ScoreStore::Entry>> Best(int perBoard);
  const std::string& Problem() const { return problem_; }

 private:
  bool Add(const OutgoingScore& score, const std::string& machineId);
  bool Add(const OutgoingRound& round, const std::string& machineId);
  bool Run(const char* sql, const std::vector<std::string>& values = {});
  // The row whose insert failed, found by sending the rows one at a time.
  Sent SendEach(const Outbox::Batch& batch, const std::string& machineId, std::vector<std::string>& refused);

  PgConnection& connection_;
  std::string problem_;
  std::string state_;  // SQLSTATE of the last failure
};

}  // namespace platform
