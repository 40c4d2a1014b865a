/*
 * Builds the tables of the score database and brings an older file up to date. The version kept in
 * the file decides whether there is anything to do, and the whole change runs under SQLite's write
 * lock as one transaction. Triggers add each inserted round, quiz answer and shooter result to the
 * totals tables; the last two look up the game and mode in rounds by id, so the round's row has to
 * go in first. A NULL best time needs the COALESCE, since MIN of NULL and 42 is NULL and only the
 * fallback gives 42.
 */
#include "platform/games/HistorySchema.h"

#include <sqlite3.h>

#include <string>

#include "platform/games/Outbox.h"
#include "platform/games/Statement.h"

namespace platform {

namespace {

// IF NOT EXISTS lets this run over a new file and over one of version 0, whose scores then stay as
// they are.
constexpr const char* kScores =
    "CREATE TABLE IF NOT EXISTS scores (id INTEGER PRIMARY KEY, board TEXT NOT NULL, score INTEGER NOT NULL, "
    "sent_at TEXT NOT NULL)";

// Since version 1. The WITHOUT ROWID tables and the rows of the others never take the shape of a score row, so the
// salvage of a damaged file finds only scores.
constexpr const char* kHistory = R"sql(
CREATE TABLE IF NOT EXISTS rounds (
  id INTEGER PRIMARY KEY, game TEXT NOT NULL, mode TEXT NOT NULL, history_type INTEGER NOT NULL,
  score INTEGER NOT NULL, seconds REAL NOT NULL, played_at INTEGER NOT NULL, abandoned INTEGER NOT NULL,
  fewer_is_better INTEGER NOT NULL, erase_count INTEGER NOT NULL, miss_count INTEGER NOT NULL, max_chain INTEGER NOT NULL,
  clear_time_sec INTEGER NOT NULL, high_score INTEGER NOT NULL, total_score INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS rounds_recent ON rounds (game, mode, abandoned, id);
CREATE INDEX IF NOT EXISTS rounds_best ON rounds (game, mode, abandoned, score);
CREATE INDEX IF NOT EXISTS rounds_by_time ON rounds (played_at, id);
CREATE TABLE IF NOT EXISTS quiz_answers (
  round_id INTEGER NOT NULL, seq INTEGER NOT NULL, left_operand INTEGER NOT NULL, right_operand INTEGER NOT NULL,
  shown INTEGER NOT NULL, operator TEXT NOT NULL, tapped TEXT NOT NULL, correct INTEGER NOT NULL,
  seconds REAL NOT NULL, PRIMARY KEY (round_id, seq)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS shooter_rounds (
  round_id INTEGER PRIMARY KEY, stage TEXT NOT NULL, cleared INTEGER NOT NULL, castle_hp INTEGER NOT NULL,
  enemies INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS mode_totals (
  game TEXT NOT NULL, mode TEXT NOT NULL, rounds INTEGER NOT NULL, abandoned INTEGER NOT NULL,
  fewer_is_better INTEGER NOT NULL, seconds REAL NOT NULL, score_sum INTEGER NOT NULL, best_chain INTEGER NOT NULL, misses INTEGER NOT NULL,
  best_seconds REAL, PRIMARY KEY (game, mode)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS quiz_operators (
  game TEXT NOT NULL, mode TEXT NOT NULL, operator TEXT NOT NULL, asked INTEGER NOT NULL, correct INTEGER NOT NULL,
  seconds REAL NOT NULL, PRIMARY KEY (game, mode, operator)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS quiz_misses (
  game TEXT NOT NULL, mode TEXT NOT NULL, left_operand INTEGER NOT NULL, right_operand INTEGER NOT NULL,
  shown INTEGER NOT NULL, operator TEXT NOT NULL, misses INTEGER NOT NULL,
  PRIMARY KEY (game, mode, left_operand, right_operand, shown, operator)) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS quiz_misses_most ON quiz_misses (game, mode, misses);
CREATE TABLE IF NOT EXISTS shooter_stages (
  game TEXT NOT NULL, mode TEXT NOT NULL, stage TEXT NOT NULL, played INTEGER NOT NULL, cleared INTEGER NOT NULL,
  best_seconds REAL, PRIMARY KEY (game, mode, stage)) WITHOUT ROWID;
CREATE TRIGGER IF NOT EXISTS rounds_totals AFTER INSERT ON rounds BEGIN
  INSERT INTO mode_totals VALUES (NEW.game, NEW.mode, NOT NEW.abandoned, NEW.abandoned, NEW.fewer_is_better,
    NEW.seconds,
    IIF(NEW.abandoned, 0, NEW.score), IIF(NEW.abandoned, 0, NEW.max_chain), IIF(NEW.abandoned, 0, NEW.miss_count),
    IIF(NEW.abandoned, NULL, NEW.seconds))
  ON CONFLICT (game, mode) DO UPDATE SET rounds = rounds + excluded.rounds, abandoned = abandoned + excluded.abandoned,
    fewer_is_better = excluded.fewer_is_better,
    seconds = seconds + excluded.seconds, score_sum = score_sum + excluded.score_sum,
    best_chain = MAX(best_chain, excluded.best_chain), misses = misses + excluded.misses,
    best_seconds = COALESCE(MIN(best_seconds, excluded.best_seconds), best_seconds, excluded.best_seconds);
END;
CREATE TRIGGER IF NOT EXISTS quiz_answers_totals AFTER INSERT ON quiz_answers BEGIN
  INSERT INTO quiz_operators SELECT game, mode, NEW.operator, 1, NEW.correct, NEW.seconds FROM rounds
    WHERE id = NEW.round_id
  ON CONFLICT (game, mode, operator) DO UPDATE SET asked = asked + 1, correct = correct + excluded.correct,
    seconds = seconds + excluded.seconds;
  INSERT INTO quiz_misses SELECT game, mode, NEW.left_operand, NEW.right_operand, NEW.shown, NEW.operator, 1
    FROM rounds WHERE id = NEW.round_id AND NOT NEW.correct
  ON CONFLICT (game, mode, left_operand, right_operand, shown, operator) DO UPDATE SET misses = misses + 1;
END;
CREATE TRIGGER IF NOT EXISTS shooter_rounds_totals AFTER INSERT ON shooter_rounds BEGIN
  INSERT INTO shooter_stages SELECT game, mode, NEW.stage, 1, NEW.cleared, IIF(NEW.cleared, seconds, NULL)
    FROM rounds WHERE id = NEW.round_id
  ON CONFLICT (game, mode, stage) DO UPDATE SET played = played + 1, cleared = cleared + excluded.cleared,
    best_seconds = COALESCE(MIN(best_seconds, excluded.best_seconds), best_seconds, excluded.best_seconds);
END;

)sql";

// Runs all statements of the text in turn and stops at the first that fails; the reason stays with
// the connection for sqlite3_errmsg.
bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

}  // namespace

// A database whose version was never set reads as 0, so a new, empty file takes the same path
// through Upgrade as one that holds scores alone.
int HistorySchema::VersionOf(sqlite3* db) {
  Statement version(db, "PRAGMA user_version");
  return version.s && sqlite3_step(version.s) == SQLITE_ROW ? static_cast<int>(version.Int(0)) : -1;
}

// The version is read twice: once without a lock, so that a current file costs no write, and again
// under the lock. If two copies both read 1, the first to get the lock moves the file to 2; the
// second, once it has the lock, reads 2 and commits nothing.
std::string HistorySchema::Upgrade(sqlite3* db) {
  const int version = VersionOf(db);
  if (version >= kVersion) return "";
  // Another copy may be upgrading the same file: the write lock decides who does, and the other finds it done.
  if (version < 0 || !Exec(db, "BEGIN IMMEDIATE")) return sqlite3_errmsg(db);
  const std::string setVersion = "PRAGMA user_version = " + std::to_string(kVersion);
  // For a file of version 1 the first two steps find their tables there and only the outbox is
  // new. For the same reason a column changed in those texts would not reach an existing table;
  // that needs a step of its own here.
  const bool done = VersionOf(db) >= kVersion || (Exec(db, kScores) && Exec(db, kHistory) &&
                                                  Exec(db, Outbox::Tables()) && Exec(db, setVersion.c_str()));
  if (done && Exec(db, "COMMIT")) return "";
  // Copied before the ROLLBACK, which would replace the connection's error with its own result. A
  // COMMIT that failed also comes through here, as it can leave the transaction open.
  std::string error = sqlite3_errmsg(db);
  Exec(db, "ROLLBACK");
  return error;
}

}  // namespace platform
