#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>

namespace platform {

// A prepared statement that is finalised however the function using it ends; `s` is null when it did not
// prepare (the connection's error says why).
struct Statement {
  sqlite3_stmt* s = nullptr;
  Statement(sqlite3* db, const char* sql) {
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) s = nullptr;
  }
  ~Statement() { sqlite3_finalize(s); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  void Bind(int i, const std::string& text) const { sqlite3_bind_text(s, i, text.c_str(), -1, SQLITE_TRANSIENT); }
  void Bind(int i, std::int64_t value) const { sqlite3_bind_int64(s, i, value); }
  void Bind(int i, double value) const { sqlite3_bind_double(s, i, value); }
  std::string Text(int i) const {
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
    return text ? text : "";
  }
  std::int64_t Int(int i) const { return sqlite3_column_int64(s, i); }
  double Real(int i) const { return sqlite3_column_double(s, i); }
  bool IsNull(int i) const { return sqlite3_column_type(s, i) == SQLITE_NULL; }
};

}  // namespace platform
