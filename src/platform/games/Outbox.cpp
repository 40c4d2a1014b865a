/*
 * Queues scores and rounds in SQLite tables until the server has them, and keeps the machine's id
 * beside them. A row enters through Add, is read by Take and stays in its table until Remove
 * commits, so a send that fails in between can be repeated from the same rows. Add joins the
 * transaction the caller has open. Take, Remove and MachineId begin their own and must be called
 * outside one, since SQLite refuses a nested BEGIN.
 */
#include "platform/games/Outbox.h"

#include <sqlite3.h>

#include <cstdio>
#include <random>

#include "platform/games/Statement.h"

namespace platform {

namespace {

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// Rows never take the shape of a score row (WITHOUT ROWID), so the salvage of a damaged file finds only scores.
constexpr const char* kTables = R"sql(
CREATE TABLE IF NOT EXISTS outbox_scores (
  id TEXT PRIMARY KEY, queued INTEGER NOT NULL, player TEXT NOT NULL, board TEXT NOT NULL,
  score INTEGER NOT NULL, sent_at TEXT NOT NULL) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS outbox_rounds (
  id TEXT PRIMARY KEY, queued INTEGER NOT NULL, player TEXT NOT NULL, game TEXT NOT NULL, mode TEXT NOT NULL,
  score INTEGER NOT NULL, seconds REAL NOT NULL, played_at INTEGER NOT NULL, abandoned INTEGER NOT NULL,
  fewer_is_better INTEGER NOT NULL) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS outbox_machine (id TEXT PRIMARY KEY) WITHOUT ROWID;
)sql";

// The order rows were queued in: the next number after the newest of either kind.
constexpr const char* kNextQueued =
    "(SELECT 1 + MAX(COALESCE((SELECT MAX(queued) FROM outbox_scores), 0), "
    "COALESCE((SELECT MAX(queued) FROM outbox_rounds), 0)))";

// An id that is no longer there still ends in SQLITE_DONE, so removing a row twice is no failure.
// On false, the rows deleted so far are left for the caller to roll back.
bool RemoveIds(sqlite3* db, const char* sql, const std::vector<std::string>& ids) {
  Statement remove(db, sql);
  if (!remove.s) return false;
  for (const std::string& id : ids) {
    remove.Bind(1, id);
    if (sqlite3_step(remove.s) != SQLITE_DONE) return false;
    // SQLite refuses new bindings on a statement that was stepped and not reset.
    sqlite3_reset(remove.s);
  }
  return true;
}

bool TakeScores(sqlite3* db, std::size_t most, std::vector<OutgoingScore>& scores) {
  Statement rows(db, "SELECT id, player, board, score, sent_at FROM outbox_scores ORDER BY queued LIMIT ?1");
  if (!rows.s) return false;
  rows.Bind(1, static_cast<std::int64_t>(most));
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(rows.s)) == SQLITE_ROW)
    scores.push_back({{rows.Text(0), rows.Text(1)}, rows.Text(2), rows.Int(3), rows.Text(4)});
  // The loop also ends on an error, and only SQLITE_DONE means that the rows were read to the end.
  // Rows added before an error stay in the vector; Take drops the whole batch then.
  return rc == SQLITE_DONE;
}

// Columns are read by position, so the SELECT list and the indexes below must change together.
// Fields of PlayRound without a column here keep their defaults.
bool TakeRounds(sqlite3* db, std::size_t most, std::vector<OutgoingRound>& rounds) {
  Statement rows(db,
                 "SELECT id, player, game, mode, score, seconds, played_at, abandoned, fewer_is_better "
                 "FROM outbox_rounds ORDER BY queued LIMIT ?1");
  if (!rows.s) return false;
  rows.Bind(1, static_cast<std::int64_t>(most));
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(rows.s)) == SQLITE_ROW) {
    OutgoingRound next{{rows.Text(0), rows.Text(1)}, {}};
    next.round.game = rows.Text(2);
    next.round.mode = rows.Text(3);
    next.round.score = rows.Int(4);
    next.round.seconds = rows.Real(5);
    next.round.playedAtMs = rows.Int(6);
    next.round.abandoned = rows.Int(7) != 0;
    next.round.fewerIsBetter = rows.Int(8) != 0;
    rounds.push_back(std::move(next));
  }
  return rc == SQLITE_DONE;
}

}  // namespace

const char* Outbox::Tables() { return kTables; }

std::string Outbox::NewId() {
  // random_device reads the kernel's generator here: ids of two machines never meet.
  std::random_device device;
  std::string id;
  for (int i = 0; i < 4; ++i) {
    char part[9];
    // Zero padding keeps each part at eight digits, 2a becoming 0000002a, so four parts make 32
    // characters; the ninth byte of the buffer is the terminator.
    std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(device()));
    id += part;
  }
  return id;
}

// The queue number is worked out inside the INSERT, so no other writer can take it in between.
// With 7 the newest score and 9 the newest round the next is 10; with both tables empty it is 1.
// An id already queued breaks the primary key and gives false.
bool Outbox::Add(sqlite3* db, const OutgoingScore& score) {
  Statement insert(db, (std::string("INSERT INTO outbox_scores (id, queued, player, board, score, sent_at) "
                                    "VALUES (?1, ") +
                        kNextQueued + ", ?2, ?3, ?4, ?5)")
                           .c_str());
  if (!insert.s) return false;
  insert.Bind(1, score.out.id);
  insert.Bind(2, score.out.player);
  insert.Bind(3, score.board);
  insert.Bind(4, score.score);
  insert.Bind(5, score.sentAt);
  return sqlite3_step(insert.s) == SQLITE_DONE;
}

// `queued` has no parameter, so from ?2 on the numbers run one behind the column list: ?2 is the
// player, the third column.
bool Outbox::Add(sqlite3* db, const OutgoingRound& round) {
  Statement insert(db, (std::string("INSERT INTO outbox_rounds (id, queued, player, game, mode, score, seconds, "
                                    "played_at, abandoned, fewer_is_better) VALUES (?1, ") +
                        kNextQueued + ", ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)")
                           .c_str());
  if (!insert.s) return false;
  const PlayRound& r = round.round;
  insert.Bind(1, round.out.id);
  insert.Bind(2, round.out.player);
  insert.Bind(3, r.game);
  insert.Bind(4, r.mode);
  insert.Bind(5, r.score);
  insert.Bind(6, r.seconds);
  insert.Bind(7, r.playedAtMs);
  insert.Bind(8, std::int64_t{r.abandoned});
  insert.Bind(9, std::int64_t{r.fewerIsBetter});
  return sqlite3_step(insert.s) == SQLITE_DONE;
}

std::optional<Outbox::Batch> Outbox::Take(sqlite3* db, std::size_t most) {
  // One read transaction, so that both kinds come from the same moment.
  if (!Exec(db, "BEGIN")) return std::nullopt;
  Batch batch;
  // The limit holds for each kind, so a `most` of 50 can give 100 rows. The rounds are not read
  // when the scores fail.
  const bool read = TakeScores(db, most, batch.scores) && TakeRounds(db, most, batch.rounds);
  // Runs after a failed read too: a transaction left open would make the next BEGIN on this
  // connection fail.
  Exec(db, "COMMIT");
  if (read) return batch;
  return std::nullopt;
}

bool Outbox::Remove(sqlite3* db, const Batch& sent) {
  std::vector<std::string> scores, rounds;
  for (const OutgoingScore& score : sent.scores) scores.push_back(score.out.id);
  for (const OutgoingRound& round : sent.rounds) rounds.push_back(round.out.id);
  // IMMEDIATE takes the write lock at once, so a locked file fails before the first delete. The
  // chain stops at the first failure, and the rollback brings back what was deleted: the batch
  // goes whole or stays whole.
  const bool done = Exec(db, "BEGIN IMMEDIATE") && RemoveIds(db, "DELETE FROM outbox_scores WHERE id = ?1", scores) &&
                    RemoveIds(db, "DELETE FROM outbox_rounds WHERE id = ?1", rounds) && Exec(db, "COMMIT");
  if (!done) Exec(db, "ROLLBACK");
  return done;
}

std::int64_t Outbox::Count(sqlite3* db) {
  Statement count(db, "SELECT (SELECT COUNT(*) FROM outbox_scores) + (SELECT COUNT(*) FROM outbox_rounds)");
  // COUNT gives a row even for empty tables, so a missing row means a failure and not zero.
  return count.s && sqlite3_step(count.s) == SQLITE_ROW ? count.Int(0) : -1;
}

std::string Outbox::MachineId(sqlite3* db) {
  // Two copies on one file make one id: the write lock decides which copy's it is.
  if (!Exec(db, "BEGIN IMMEDIATE")) return "";
  std::string id;
  {
    Statement read(db, "SELECT id FROM outbox_machine LIMIT 1");
    if (read.s && sqlite3_step(read.s) == SQLITE_ROW) id = read.Text(0);
  }
  if (id.empty()) {
    Statement insert(db, "INSERT INTO outbox_machine (id) VALUES (?1)");
    const std::string made = NewId();
    if (insert.s) insert.Bind(1, made);
    // The new id counts only once its row is in, so a failed insert leaves `id` empty and leads to
    // the rollback below.
    if (insert.s && sqlite3_step(insert.s) == SQLITE_DONE) id = made;
  }
  // The commit comes before the id is handed out; otherwise a caller could use an id that the next
  // call would not find. It also ends the transaction, and its lock, when the id was only read.
  if (!id.empty() && Exec(db, "COMMIT")) return id;
  Exec(db, "ROLLBACK");
  return "";
}

}  // namespace platform
