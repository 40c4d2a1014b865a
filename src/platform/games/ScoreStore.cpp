/*
 * Keeps scores in an SQLite file through one connection, db_, which is null while the file is not
 * open. The constructor opens it through Connect, and a public call that needs the file connects
 * again when db_ is null. Opening has a fixed order: open, set the lock wait, check for damage,
 * upgrade the schema, compare the scores table. A damaged file is renamed, a new one opened in its
 * place and the readable rows copied over. problem_ carries the reason for a failure to the log
 * lines.
 */
#include "platform/games/ScoreStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/games/HistorySchema.h"
#include "platform/games/ScoreSalvage.h"
#include "platform/games/Statement.h"

namespace platform {

ScoreStore::ScoreStore(std::string path) : ScoreStore(std::move(path), Options{}) {}

ScoreStore::ScoreStore(std::string path, Options options) : path_(std::move(path)), options_(std::move(options)) {
  Connect();
}

bool ScoreStore::Connect() {
  Opening opened = Open();
  const std::string aside = path_ + ".corrupt";
  // Only damage leads to a rename, and MoveAside logs problem_ before the second Open overwrites
  // it. Open is repeated once, not in a loop: a damaged file that cannot be moved falls through to
  // the error below.
  const bool moved = opened == Opening::Damaged && MoveAside(aside);
  if (moved) opened = Open();
  if (opened == Opening::Ok) {
    if (moved) Salvage(aside);
    return true;
  }
  Write(engine::LogLevel::Error,
        "cannot open the score database " + path_ + " (" + problem_ + "); trying again with the next score");
  return false;
}

bool ScoreStore::MoveAside(const std::string& aside) {
  std::error_code ec;
  std::filesystem::rename(path_, aside, ec);
  if (ec)
    Write(engine::LogLevel::Warning, "the score database " + path_ + " is damaged (" + problem_ +
                                         ") and could not be moved aside to " + aside + ": " + ec.message());
  else
    Write(engine::LogLevel::Warning,
          "the score database " + path_ + " is damaged (" + problem_ + "); moved it aside to " + aside);
  return !ec;
}

void ScoreStore::Salvage(const std::string& aside) {
  const auto rows = ScoreSalvage::Read(aside);
  std::size_t kept = 0;
  // One transaction covers the copying, so a failed commit leaves none of the rows behind. Each
  // row keeps its old id, by which Best orders equal scores.
  if (!rows.empty() && Exec("BEGIN")) {
    Statement insert(db_, "INSERT INTO scores (id, board, score, sent_at) VALUES (?1, ?2, ?3, ?4)");
    for (const auto& [id, entry] : rows) {
      if (!insert.s) break;
      sqlite3_bind_int64(insert.s, 1, id);
      sqlite3_bind_text(insert.s, 2, entry.board.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int64(insert.s, 3, entry.score);
      sqlite3_bind_text(insert.s, 4, entry.sentAt.c_str(), -1, SQLITE_TRANSIENT);
      // A row that fails to insert adds 0 and the loop goes on; the reset lets the statement run
      // again with the next row's values.
      kept += sqlite3_step(insert.s) == SQLITE_DONE;
      sqlite3_reset(insert.s);
    }
    if (!Exec("COMMIT")) {
      Exec("ROLLBACK");
      kept = 0;
    }
  }
  Write(engine::LogLevel::Warning, "started a fresh score database with the " + std::to_string(kept) +
                                       " score(s) that could still be read from the damaged one");
}

void ScoreStore::Write(engine::LogLevel level, const std::string& line) const {
  if (options_.log)
    options_.log(level, line);
  else
    engine::Log::Write(level, line);
}

int ScoreStore::OnBusy(void* self, int attempt) {
  return static_cast<ScoreStore*>(self)->options_.onBusy(attempt) ? 1 : 0;
}

ScoreStore::~ScoreStore() { Close(); }

std::string ScoreStore::DefaultPath() {
  const char* data = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  std::filesystem::path base =
      data && *data ? std::filesystem::path(data) : std::filesystem::path(home ? home : ".") / ".local" / "share";
  return (base / "numbrook" / "scores.db").string();
}

bool ScoreStore::Exec(const char* sql) const { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

ScoreStore::Opening ScoreStore::Open() {
  std::error_code ec;
  auto folder = std::filesystem::path(path_).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    problem_ = db_ ? sqlite3_errmsg(db_) : "out of memory";
    Close();
    return Opening::Failed;
  }
  // Set before Check, whose reads may already meet another connection's lock.
  if (options_.onBusy)
    sqlite3_busy_handler(db_, &ScoreStore::OnBusy, this);
  else
    sqlite3_busy_timeout(db_, options_.busyMilliseconds);
  // sqlite3_open_v2 can succeed on a file that is no database, since SQLite reads the contents
  // only later; Check forces that read.
  Opening opened = Check();
  if (opened == Opening::Ok) problem_ = HistorySchema::Upgrade(db_);
  if (opened == Opening::Ok && !problem_.empty()) opened = Opening::Failed;
  if (opened != Opening::Ok) {
    Close();
    return opened;
  }
  if (std::string problem = SchemaProblem(); !problem.empty())
    Write(engine::LogLevel::Error,
          "the scores table in " + path_ + " " + problem + ", so no score can be stored there");
  return opened;
}

// Only SQLite's own verdict that the file is no database, or a damaged one, counts as damage: a lock held by
// another copy of the program (busy, locked) or a full disk is not.
ScoreStore::Opening ScoreStore::Check() {
  Statement check(db_, "PRAGMA quick_check");
  int rc = check.s ? sqlite3_step(check.s) : sqlite3_extended_errcode(db_);
  if (rc == SQLITE_ROW && check.Text(0) == "ok") return Opening::Ok;
  problem_ = rc == SQLITE_ROW ? check.Text(0) : sqlite3_errmsg(db_);
  // An extended code keeps its primary code in the low byte: 267 (SQLITE_CORRUPT_VTAB) & 0xff is
  // 11, SQLITE_CORRUPT. A row other than "ok" is quick_check describing damage.
  int primary = rc == SQLITE_ROW ? SQLITE_CORRUPT : (rc & 0xff);
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Opening::Damaged : Opening::Failed;
}

std::string ScoreStore::SchemaProblem() const {
  std::vector<std::string> needed = {"board", "score", "sent_at"};
  std::string required;
  Statement columns(db_, "PRAGMA table_info(scores)");
  while (columns.s && sqlite3_step(columns.s) == SQLITE_ROW) {
    std::string name = columns.Text(1);
    // A column blocks the inserts when it is NOT NULL, has no default and is outside the primary
    // key: `level INTEGER NOT NULL` is reported, the same with DEFAULT 0 is not.
    bool mustFill = sqlite3_column_int(columns.s, 3) != 0 && sqlite3_column_type(columns.s, 4) == SQLITE_NULL &&
                    sqlite3_column_int(columns.s, 5) == 0;
    auto known = std::find(needed.begin(), needed.end(), name);
    if (known != needed.end())
      needed.erase(known);
    else if (mustFill)
      required += (required.empty() ? "" : ", ") + name;
  }
  // A missing table gives no rows, so `needed` is still full and the answer is "lacks the column
  // board".
  if (!needed.empty()) return "lacks the column " + needed.front();
  return required.empty() ? "" : "has columns this program does not fill (" + required + ")";
}

void ScoreStore::Close() {
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

bool ScoreStore::Insert(const std::string& board, std::int64_t score, const std::string& sentAt) const {
  Statement insert(db_, "INSERT INTO scores (board, score, sent_at) VALUES (?1, ?2, ?3)");
  if (!insert.s) return false;
  insert.Bind(1, board);
  insert.Bind(2, score);
  insert.Bind(3, sentAt);
  return sqlite3_step(insert.s) == SQLITE_DONE;
}

bool ScoreStore::Add(const std::string& board, std::int64_t score, const std::string& sentAt,
                     const std::optional<Outgoing>& out) {
  if (!db_ && !Connect()) return false;
  bool done = false;
  if (!out) {
    done = Insert(board, score, sentAt);
  } else {
    // IMMEDIATE takes the write lock at once, so a wait for it comes before anything is inserted.
    // The chain stops at the first failure, and the rollback below then undoes the score as well.
    done = Exec("BEGIN IMMEDIATE") && Insert(board, score, sentAt) &&
           Outbox::Add(db_, OutgoingScore{*out, board, score, sentAt}) && Exec("COMMIT");
  }
  // Logged before the rollback, which would replace the connection's error message.
  if (!done) Write(engine::LogLevel::Error, "could not store a score in " + path_ + ": " + sqlite3_errmsg(db_));
  if (!done && out) Exec("ROLLBACK");
  return done;
}

std::optional<Outbox::Batch> ScoreStore::TakeOutbox(std::size_t most) {
  if (!db_ && !Connect()) return std::nullopt;
  return Outbox::Take(db_, most);
}

bool ScoreStore::RemoveFromOutbox(const Outbox::Batch& sent) {
  if (!db_ && !Connect()) return false;
  return Outbox::Remove(db_, sent);
}

std::string ScoreStore::MachineId() {
  if (!db_ && !Connect()) return "";
  return Outbox::MachineId(db_);
}

std::optional<HistoryStore> ScoreStore::History() {
  if (!db_ && !Connect()) return std::nullopt;
  return HistoryStore(db_, path_, [this](engine::LogLevel level, const std::string& line) { Write(level, line); });
}

std::optional<std::vector<ScoreStore::Entry>> ScoreStore::Best(int perBoard) {
  if (!db_ && !Connect()) return std::nullopt;
  // ROW_NUMBER gives equal scores different ranks, so a tie cannot push a board past `perBoard`.
  // With 2 asked for and scores 50 (id 1), 70 (id 2) and 50 (id 3), the ranks are 2, 1 and 3: 70
  // and the first 50 are returned.
  Statement query(db_,
                  "SELECT board, score, sent_at FROM (SELECT board, score, sent_at, ROW_NUMBER() OVER "
                  "(PARTITION BY board ORDER BY score DESC, id) AS rank FROM scores) WHERE rank <= ?1 "
                  "ORDER BY board, rank");
  if (!query.s) return std::nullopt;
  sqlite3_bind_int(query.s, 1, perBoard);
  std::vector<Entry> best;
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(query.s)) == SQLITE_ROW) best.push_back({query.Text(0), query.Int(1), query.Text(2), {}});
  // Any other code means the reading broke off, so the partial list is dropped.
  if (rc == SQLITE_DONE) return best;
  return std::nullopt;
}

}  // namespace platform
