#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct sqlite3;

namespace platform {

// The scores the games stand-in has been sent, kept in an SQLite file of its own that other copies of the
// program may hold locks on: it waits for a lock up to `busyMilliseconds`. Only a file that SQLite finds not
// to be a database, or damaged, is moved aside (…/scores.db.corrupt) with a warning and a fresh one started;
// a store that cannot be opened now is opened again on the next write.
class ScoreStore {
 public:
  struct Entry {
    std::string board;
    std::int64_t score = 0;
    std::string sentAt;
  };

  static constexpr int kBusyMilliseconds = 2000;

  explicit ScoreStore(std::string path, int busyMilliseconds = kBusyMilliseconds);
  ~ScoreStore();
  ScoreStore(const ScoreStore&) = delete;
  ScoreStore& operator=(const ScoreStore&) = delete;

  // $XDG_DATA_HOME/numbrook/scores.db, else ~/.local/share/numbrook/scores.db.
  static std::string DefaultPath();

  bool IsOpen() const { return db_ != nullptr; }
  // Keeps one score; false, with an error line saying why, when it could not be stored.
  bool Add(const std::string& board, std::int64_t score, const std::string& sentAt);
  // The best `perBoard` scores of every board, boards by name, best first (the earlier of equal scores first).
  std::vector<Entry> Best(int perBoard);

 private:
  enum class Opening { Ok, Damaged, Failed };

  // Opens the file, moving a damaged one aside first; false (logged) when it cannot be opened now.
  bool Connect();
  Opening Open();
  Opening Check();
  void MoveAside();
  void Close();
  bool Exec(const char* sql) const;
  // What keeps the inserts from fitting an existing `scores` table, or empty.
  std::string SchemaProblem() const;

  std::string path_;
  int busyMilliseconds_;
  std::string problem_;  // why the last open failed
  sqlite3* db_ = nullptr;
};

}  // namespace platform
