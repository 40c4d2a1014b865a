#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "platform/games/HistoryStore.h"
#include "platform/games/Outbox.h"

struct sqlite3;

namespace platform {

// The scores the games stand-in has been sent and the play history (HistoryStore), kept in an SQLite file of its own
// that other copies of the program may hold locks on: it waits for a lock up to `busyMilliseconds`, or as long as
// `onBusy` says. Only a file that SQLite finds not to be a database, or damaged, is moved aside (…/scores.db.corrupt,
// left as it is) with a warning, and a fresh one started with the rows that could still be read from it; a store that
// cannot be opened now is opened again on the next write. Every call blocks: the program makes them on a
// thread of their own (StoreWorker).
class ScoreStore {
 public:
  struct Entry {
    std::string board;
    std::int64_t score = 0;
    std::string sentAt;
    std::string player;  // on a shared server's leaderboard; empty in the local file
  };

  static constexpr int kBusyMilliseconds = 2000;

  struct Options {
    int busyMilliseconds = kBusyMilliseconds;
    // When set, asked each time the file is found locked (0 for the first time): true to try again, after
    // a wait of its own; `busyMilliseconds` is not used then.
    std::function<bool(int attempt)> onBusy;
    // Where the lines it logs go; empty: the log.
    std::function<void(engine::LogLevel, const std::string&)> log;
  };

  explicit ScoreStore(std::string path);
  ScoreStore(std::string path, Options options);
  ~ScoreStore();
  ScoreStore(const ScoreStore&) = delete;
  ScoreStore& operator=(const ScoreStore&) = delete;

  // $XDG_DATA_HOME/numbrook/scores.db, else ~/.local/share/numbrook/scores.db.
  static std::string DefaultPath();

  bool IsOpen() const { return db_ != nullptr; }
  // Keeps one score, and with `out` a copy in the outbox for the server in the same transaction; false, with
  // an error line saying why, when it could not be stored.
  bool Add(const std::string& board, std::int64_t score, const std::string& sentAt,
           const std::optional<Outgoing>& out = std::nullopt);
  // The best `perBoard` scores of every board, boards by name, best first (the earlier of equal scores first);
  // none when they could not be read now (locked, no database).
  std::optional<std::vector<Entry>> Best(int perBoard);
  // The play history in the same file; none when the file cannot be opened now.
  std::optional<HistoryStore> History();
  // The outbox's oldest rows (Outbox::Take), their removal once sent, and this machine's id.
  std::optional<Outbox::Batch> TakeOutbox(std::size_t most);
  bool RemoveFromOutbox(const Outbox::Batch& sent);
  std::string MachineId();

 private:
  enum class Opening { Ok, Damaged, Failed };

  // Opens the file, moving a damaged one aside first; false (logged) when it cannot be opened now.
  bool Connect();
  Opening Open();
  Opening Check();
  // Moves the file aside to `aside`; false (logged) when it could not be.
  bool MoveAside(const std::string& aside);
  // Puts the rows still readable in the damaged file `aside` into the fresh one.
  void Salvage(const std::string& aside);
  void Write(engine::LogLevel level, const std::string& line) const;
  static int OnBusy(void* self, int attempt);
  void Close();
  bool Exec(const char* sql) const;
  bool Insert(const std::string& board, std::int64_t score, const std::string& sentAt) const;
  // What keeps the inserts from fitting an existing `scores` table, or empty.
  std::string SchemaProblem() const;

  std::string path_;
  Options options_;
  std::string problem_;  // why the last open failed
  sqlite3* db_ = nullptr;
};

}  // namespace platform
