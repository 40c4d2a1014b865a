#include "platform/games/ScoreStore.h"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"

namespace platform {

namespace {

// Finalises a statement however the function using it ends.
struct Statement {
  sqlite3_stmt* s = nullptr;
  Statement(sqlite3* db, const char* sql) {
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) s = nullptr;
  }
  ~Statement() { sqlite3_finalize(s); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
};

std::string Column(sqlite3_stmt* s, int i) {
  auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
  return text ? text : "";
}

}  // namespace

ScoreStore::ScoreStore(std::string path) : path_(std::move(path)) {
  if (Open()) return;
  std::error_code ec;
  std::string aside = path_ + ".corrupt";
  std::filesystem::rename(path_, aside, ec);
  engine::Log::Warning("the score database " + path_ + " could not be read; moved it aside to " + aside +
                       " and started afresh");
  if (!Open()) engine::Log::Error("cannot open the score database " + path_ + "; scores are not kept");
}

ScoreStore::~ScoreStore() { Close(); }

std::string ScoreStore::DefaultPath() {
  const char* data = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  std::filesystem::path base = data && *data ? std::filesystem::path(data)
                                             : std::filesystem::path(home ? home : ".") / ".local" / "share";
  return (base / "numbrook" / "scores.db").string();
}

bool ScoreStore::Exec(const char* sql) const { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

bool ScoreStore::Open() {
  std::error_code ec;
  auto folder = std::filesystem::path(path_).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    Close();
    return false;
  }
  bool healthy = false;
  {
    Statement check(db_, "PRAGMA quick_check");
    healthy = check.s && sqlite3_step(check.s) == SQLITE_ROW && Column(check.s, 0) == "ok";
  }
  if (healthy &&
      Exec("CREATE TABLE IF NOT EXISTS scores (id INTEGER PRIMARY KEY, board TEXT NOT NULL, "
           "score INTEGER NOT NULL, sent_at TEXT NOT NULL)"))
    return true;
  Close();
  return false;
}

void ScoreStore::Close() {
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

bool ScoreStore::Add(const std::string& board, std::int64_t score, const std::string& sentAt) {
  if (!db_) return false;
  Statement insert(db_, "INSERT INTO scores (board, score, sent_at) VALUES (?1, ?2, ?3)");
  if (!insert.s) return false;
  sqlite3_bind_text(insert.s, 1, board.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_int64(insert.s, 2, score);
  sqlite3_bind_text(insert.s, 3, sentAt.c_str(), -1, SQLITE_TRANSIENT);
  bool done = sqlite3_step(insert.s) == SQLITE_DONE;
  if (!done) engine::Log::Error(std::string("could not keep a score: ") + sqlite3_errmsg(db_));
  return done;
}

std::vector<ScoreStore::Entry> ScoreStore::Best(int perBoard) const {
  std::vector<Entry> best;
  if (!db_) return best;
  Statement query(db_,
                  "SELECT board, score, sent_at FROM (SELECT board, score, sent_at, ROW_NUMBER() OVER "
                  "(PARTITION BY board ORDER BY score DESC, id) AS rank FROM scores) WHERE rank <= ?1 "
                  "ORDER BY board, rank");
  if (!query.s) return best;
  sqlite3_bind_int(query.s, 1, perBoard);
  while (sqlite3_step(query.s) == SQLITE_ROW)
    best.push_back({Column(query.s, 0), sqlite3_column_int64(query.s, 1), Column(query.s, 2)});
  return best;
}

}  // namespace platform
