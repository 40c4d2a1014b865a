#pragma once

#include <sqlite3.h>

#include <string>

namespace testing_support {

// Another copy of the program on the score database: a connection of its own, holding an exclusive
// transaction from the start unless told otherwise.
class OtherCopy {
 public:
  explicit OtherCopy(const std::string& path, bool lock = true) {
    sqlite3_open(path.c_str(), &db_);
    if (lock) Exec("BEGIN EXCLUSIVE");
  }
  ~OtherCopy() { sqlite3_close(db_); }
  OtherCopy(const OtherCopy&) = delete;
  OtherCopy& operator=(const OtherCopy&) = delete;
  bool Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
  sqlite3* db() { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace testing_support
