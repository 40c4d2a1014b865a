#pragma once

#include <sqlite3.h>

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
