#pragma once

#include <sqlite3.h>

#include <cstdio>
#include <string>

namespace testing_support {

// The number of scores the database file holds, read on a connection of the test's own; -1 when unreadable.
inline long long StoredScores(const std::string& path) {
  sqlite3* db = nullptr;
  long long n = -1;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* count = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM scores", -1, &count, nullptr) == SQLITE_OK &&
      sqlite3_step(count) == SQLITE_ROW)
    n = sqlite3_column_int64(count, 0);
  sqlite3_finalize(count);
  sqlite3_close(db);
  return n;
}

// What `numbrook stats --json` prints for the score database of the environment's data folder: a line a round.
inline std::string HistoryJson() {
  std::string lines;
  FILE* stats = popen(NUMBROOK_BINARY " stats --json", "r");
  if (!stats) return lines;
  for (char buffer[512]; std::fgets(buffer, sizeof buffer, stats);) lines += buffer;
  if (pclose(stats) != 0) lines += "(exit code not 0)";
  return lines;
}

// The number of finished rounds of `game` the play history holds; -1 when unreadable.
inline long long StoredRounds(const std::string& path, const std::string& game) {
  sqlite3* db = nullptr;
  long long n = -1;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* count = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM rounds WHERE game = ?1 AND abandoned = 0", -1, &count, nullptr) ==
      SQLITE_OK) {
    sqlite3_bind_text(count, 1, game.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(count) == SQLITE_ROW) n = sqlite3_column_int64(count, 0);
  }
  sqlite3_finalize(count);
  sqlite3_close(db);
  return n;
}

// Another copy of the program holding the score database (made with the game's table if it is not there)
// in an exclusive transaction until Release or the end of its life.
class ScoreLock {
 public:
  explicit ScoreLock(const std::string& path) {
    sqlite3_open(path.c_str(), &db_);
    sqlite3_busy_timeout(db_, 10000);  // the game may be reading just then
    sqlite3_exec(db_,
                 "CREATE TABLE IF NOT EXISTS scores (id INTEGER PRIMARY KEY, board TEXT NOT NULL, "
                 "score INTEGER NOT NULL, sent_at TEXT NOT NULL)",
                 nullptr, nullptr, nullptr);
    held_ = sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~ScoreLock() { sqlite3_close(db_); }
  ScoreLock(const ScoreLock&) = delete;
  ScoreLock& operator=(const ScoreLock&) = delete;
  bool Held() const { return held_; }
  void Release() {
    if (held_) sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    held_ = false;
  }

 private:
  sqlite3* db_ = nullptr;
  bool held_ = false;
};

}  // namespace testing_support
