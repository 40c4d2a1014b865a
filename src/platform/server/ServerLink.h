#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "platform/games/ScoreStore.h"
#include "platform/server/Backoff.h"

namespace platform {

class PgConnection;

// Sends what waits in the local outbox to a shared PostgreSQL server, from a thread of its own with its own
// connection to the score database, so that no frame waits on the network: rows leave the outbox once the
// server has them, and a failed send is tried again after a wait that backs off. It also reads the shared
// leaderboard when asked, once what waited has gone. What it finds is picked up by Poll on the frame thread.
class ServerLink {
 public:
  enum class State { Connecting, Up, Down, WrongSchema };

  struct Options {
    std::string conninfo;
    std::string databasePath;
    int busyMilliseconds = ScoreStore::kBusyMilliseconds;
    Backoff::Duration firstRetry{250};
    Backoff::Duration mostRetry{8000};
    std::uint64_t seed = 0;
    int perBoard = 5;
  };

  // What happened since the last Poll.
  struct Report {
    State state = State::Connecting;
    bool stateChanged = false;
    std::string problem;                                 // why it is down, without the password
    std::optional<std::vector<ScoreStore::Entry>> best;  // a leaderboard read since
    bool boardFailed = false;                            // a read asked for could not be made
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
  };

  explicit ServerLink(Options options);
  // Stops: a statement under way ends first (bounded by the connection's timeouts); the outbox keeps the rest.
  ~ServerLink();
  ServerLink(const ServerLink&) = delete;
  ServerLink& operator=(const ServerLink&) = delete;

  // Rows were added to the outbox.
  void Wake();
  // Reads the leaderboard once the outbox is empty.
  void ReadBoard();
  // Frame thread: takes what happened since the last call; allocates nothing when nothing did.
  void Poll(Report& into);

  static constexpr std::size_t kBatch = 200;

 private:
  void Run();
  // One turn of the loop: false when the server could not be reached or written, and the link should wait.
  bool Turn(ScoreStore& store, std::unique_ptr<PgConnection>& connection, std::string& machine);
  bool Connect(std::unique_ptr<PgConnection>& connection, const std::string& machine);
  // Reads the leaderboard for Poll; false (asked again later) when it could not be read.
  bool ReadBest(PgConnection& connection);
  bool SendWaiting(ScoreStore& store, PgConnection& connection, const std::string& machine, bool& more);
  void SetState(State state, const std::string& problem);
  void Line(engine::LogLevel level, const std::string& line);
  // Waits `wait`, or until woken when `wait` is zero; false once stopping.
  bool Pause(Backoff::Duration wait);

  const Options options_;
  const std::string shown_;  // the server as the log may name it
  Backoff backoff_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  bool stopping_ = false;
  bool woken_ = false;
  bool boardWanted_ = false;
  Report report_;
  std::thread thread_;  // last, so it starts once the rest is there
};

}  // namespace platform
