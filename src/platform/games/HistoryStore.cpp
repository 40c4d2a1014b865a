/*
 * Stores finished rounds and reads them back, either as statistics for each game and mode or one
 * by one. A round, its quiz answers, its shooter result and its outbox row go in under one write
 * transaction, and the schema's triggers bring the totals up to date in the same step. The
 * statistics then come mostly from those totals, with only the best and the latest scores read
 * from the rounds themselves. The helpers report failure by returning false, and the public
 * methods that call them log it with the connection's error. The connection is borrowed, as
 * HistoryFile shows by closing its own, so it must outlive this object.
 */
#include "platform/games/HistoryStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <utility>

#include "platform/games/Statement.h"

namespace platform {

namespace {

// Only whole-number scores count: a row whose score is text or missing is not one this program wrote.
constexpr const char* kWholeScore = "score BETWEEN -9223372036854775808 AND 9223372036854775807";

// Equality on game, mode and abandoned followed by an order on score matches the index
// rounds_best, so the best is found at one end of a range without sorting. Of the scores 30, 12
// and 45, ASC gives 12 and DESC gives 45.
std::string BestQuery(bool fewerIsBetter) {
  return std::string("SELECT score FROM rounds WHERE game = ?1 AND mode = ?2 AND abandoned = 0 AND ") + kWholeScore +
         " ORDER BY score " + (fewerIsBetter ? "ASC" : "DESC") + " LIMIT 1";
}

// Text that is empty or longer than one byte cannot be an operator as InsertAnswers writes it, and
// shows as a question mark.
char OperatorOf(const std::string& text) { return text.size() == 1 ? text[0] : '?'; }

// Asked before the value is read: once SQLite has converted a column, the type it reports is
// undefined.
bool IsInteger(sqlite3_stmt* s, int i) { return sqlite3_column_type(s, i) == SQLITE_INTEGER; }
bool IsNumber(sqlite3_stmt* s, int i) { return IsInteger(s, i) || sqlite3_column_type(s, i) == SQLITE_FLOAT; }

// The columns of a round as ForEachRound selects them, checked before they are read.
bool WellFormed(sqlite3_stmt* s) {
  if (sqlite3_column_type(s, 1) != SQLITE_TEXT || sqlite3_column_type(s, 2) != SQLITE_TEXT) return false;
  if (!IsNumber(s, 5)) return false;
  // Column 18 is fewer_is_better, which the query selects last, after the shooter columns.
  for (int i : {3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 18})
    if (!IsInteger(s, i)) return false;
  // The stage is NULL when the LEFT JOIN found no shooter row; the round is then complete without
  // columns 15 to 17.
  return sqlite3_column_type(s, 14) == SQLITE_NULL ||
         (sqlite3_column_type(s, 14) == SQLITE_TEXT && IsInteger(s, 15) && IsInteger(s, 16) && IsInteger(s, 17));
}

// The numbers are positions in the SELECT of ForEachRound, so that query, WellFormed and this
// method have to change together. The quiz answers are not part of that query and stay empty here.
PlayRound RoundOf(const Statement& row) {
  PlayRound round;
  round.game = row.Text(1);
  round.mode = row.Text(2);
  round.historyType = static_cast<std::int32_t>(row.Int(3));
  round.score = row.Int(4);
  round.seconds = row.Real(5);
  round.playedAtMs = row.Int(6);
  round.abandoned = row.Int(7) != 0;
  round.fewerIsBetter = row.Int(18) != 0;
  round.eraseCount = static_cast<std::int32_t>(row.Int(8));
  round.missCount = static_cast<std::int32_t>(row.Int(9));
  round.maxChain = static_cast<std::int32_t>(row.Int(10));
  round.clearTimeSec = static_cast<std::int32_t>(row.Int(11));
  round.highScore = row.Int(12);
  round.totalScore = row.Int(13);
  if (!row.IsNull(14))
    round.shooter = ShooterOutcome{row.Text(14), row.Int(15) != 0, static_cast<std::int32_t>(row.Int(16)),
                                   static_cast<std::int32_t>(row.Int(17))};
  return round;
}

}  // namespace

HistoryStore::HistoryStore(sqlite3* db, std::string where, Log log)
    : db_(db), where_(std::move(where)), log_(std::move(log)) {}

bool HistoryStore::Exec(const char* sql) const {
  return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::optional<std::int64_t> HistoryStore::Best(const std::string& game, const std::string& mode,
                                               bool fewerIsBetter) const {
  Statement best(db_, BestQuery(fewerIsBetter).c_str());
  if (!best.s) return std::nullopt;
  best.Bind(1, game);
  best.Bind(2, mode);
  if (sqlite3_step(best.s) == SQLITE_ROW) return best.Int(0);
  return std::nullopt;
}

// Reads the one totals row of the mode instead of adding up its rounds. Abandoned rounds went into
// that sum as 0, and a mode without a row yet gives 0.
std::int64_t HistoryStore::ScoreSum(const std::string& game, const std::string& mode) const {
  Statement sum(db_, "SELECT score_sum FROM mode_totals WHERE game = ?1 AND mode = ?2");
  if (!sum.s) return 0;
  sum.Bind(1, game);
  sum.Bind(2, mode);
  return sqlite3_step(sum.s) == SQLITE_ROW ? sum.Int(0) : 0;
}

// The round is taken by value because its high score and running total are filled in here. BEGIN
// IMMEDIATE takes the write lock before the best is read, so no other copy can store a round
// between that read and the insert.
std::optional<RoundOutcome> HistoryStore::Add(PlayRound round, const std::optional<Outgoing>& out) {
  if (!Exec("BEGIN IMMEDIATE")) {
    log_(engine::LogLevel::Error, "could not store a round in " + where_ + ": " + sqlite3_errmsg(db_));
    return std::nullopt;
  }
  RoundOutcome outcome;
  outcome.stored = outcome.bestKnown = true;
  // Read before the insert, or the round would be compared with itself.
  outcome.previousBest = Best(round.game, round.mode, round.fewerIsBetter);
  const bool counts = !round.abandoned;
  outcome.newBest = IsNewBest(round, outcome.previousBest);
  // With a previous best of 120, a round of 150 that counts as a new best stores 150, and one that
  // does not stores 120. Without either the high score is 0.
  round.highScore = outcome.newBest ? round.score : outcome.previousBest.value_or(0);
  // After an earlier sum of 300 a finished round of 50 stores 350, an abandoned one 300. This must
  // come before Insert, whose trigger adds the score to the same sum; read afterwards, it would
  // count twice.
  round.totalScore = ScoreSum(round.game, round.mode) + (counts ? round.score : 0);
  // The outbox row shares the round's transaction, so a round is never kept here without its row
  // for the server, nor sent without being kept. It gets the round with both derived values filled
  // in.
  const bool done = Insert(round) && (!out || Outbox::Add(db_, OutgoingRound{*out, round})) && Exec("COMMIT");
  if (done) return outcome;
  log_(engine::LogLevel::Error, "could not store a round in " + where_ + ": " + sqlite3_errmsg(db_));
  Exec("ROLLBACK");
  return std::nullopt;
}

// Runs inside the transaction that Add opened; false makes Add roll back, so a round never stays
// with only part of its answers.
bool HistoryStore::Insert(const PlayRound& round) const {
  Statement insert(db_,
                   "INSERT INTO rounds (game, mode, history_type, score, seconds, played_at, abandoned, erase_count, "
                   "miss_count, max_chain, clear_time_sec, high_score, total_score, fewer_is_better) "
                   "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14)");
  if (!insert.s) return false;
  insert.Bind(1, round.game);
  insert.Bind(2, round.mode);
  insert.Bind(3, std::int64_t{round.historyType});
  insert.Bind(4, round.score);
  insert.Bind(5, round.seconds);
  insert.Bind(6, round.playedAtMs);
  insert.Bind(7, std::int64_t{round.abandoned});
  insert.Bind(8, std::int64_t{round.eraseCount});
  insert.Bind(9, std::int64_t{round.missCount});
  insert.Bind(10, std::int64_t{round.maxChain});
  insert.Bind(11, std::int64_t{round.clearTimeSec});
  insert.Bind(12, round.highScore);
  insert.Bind(13, round.totalScore);
  insert.Bind(14, std::int64_t{round.fewerIsBetter});
  if (sqlite3_step(insert.s) != SQLITE_DONE) return false;
  // The trigger on rounds has inserted a row of its own by now, but SQLite returns to the outer
  // insert's id once a trigger ends. The answers and the shooter row carry this id, and their
  // triggers find the game and mode by it.
  const std::int64_t id = sqlite3_last_insert_rowid(db_);
  return InsertAnswers(id, round.answers) && (!round.shooter || InsertShooter(id, *round.shooter));
}

bool HistoryStore::InsertAnswers(std::int64_t roundId, const std::vector<QuizAnswer>& answers) const {
  if (answers.empty()) return true;
  Statement insert(db_,
                   "INSERT INTO quiz_answers (round_id, seq, left_operand, right_operand, shown, operator, tapped, "
                   "correct, seconds) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
  if (!insert.s) return false;
  // Numbers the answers 0, 1, 2 and so on in the order given; with the round's id this forms the
  // primary key.
  std::int64_t seq = 0;
  for (const QuizAnswer& answer : answers) {
    insert.Bind(1, roundId);
    insert.Bind(2, seq++);
    insert.Bind(3, std::int64_t{answer.left});
    insert.Bind(4, std::int64_t{answer.right});
    insert.Bind(5, std::int64_t{answer.shown});
    insert.Bind(6, std::string(1, answer.op));
    insert.Bind(7, std::string(1, answer.tapped));
    insert.Bind(8, std::int64_t{answer.correct});
    insert.Bind(9, answer.seconds);
    if (sqlite3_step(insert.s) != SQLITE_DONE) return false;
    // A statement that has run must be reset before it takes new values; each of the nine is bound
    // again on the next pass.
    sqlite3_reset(insert.s);
  }
  return true;
}

bool HistoryStore::InsertShooter(std::int64_t roundId, const ShooterOutcome& outcome) const {
  Statement insert(db_,
                   "INSERT INTO shooter_rounds (round_id, stage, cleared, castle_hp, enemies) "
                   "VALUES (?1, ?2, ?3, ?4, ?5)");
  if (!insert.s) return false;
  insert.Bind(1, roundId);
  insert.Bind(2, outcome.stage);
  insert.Bind(3, std::int64_t{outcome.cleared});
  insert.Bind(4, std::int64_t{outcome.castleHp});
  insert.Bind(5, std::int64_t{outcome.enemies});
  return sqlite3_step(insert.s) == SQLITE_DONE;
}

std::optional<std::vector<ModeStats>> HistoryStore::Stats() {
  // One read transaction, so that the totals and the rounds agree while another copy writes.
  if (!Exec("BEGIN")) return std::nullopt;
  std::vector<ModeStats> modes;
  bool read = ReadModes(modes);
  // After the first failure the remaining reads are skipped, and the partly filled list is not
  // returned.
  for (ModeStats& stats : modes) read = read && ReadScores(stats) && ReadQuiz(stats) && ReadStages(stats);
  Exec("COMMIT");
  if (read) return modes;
  log_(engine::LogLevel::Warning, "could not read the play history in " + where_ + ": " + sqlite3_errmsg(db_));
  return std::nullopt;
}

bool HistoryStore::ReadModes(std::vector<ModeStats>& modes) const {
  Statement totals(db_,
                   "SELECT game, mode, rounds, abandoned, seconds, best_chain, misses, best_seconds, fewer_is_better "
                   "FROM mode_totals ORDER BY game, mode");
  // Starts as an error when the statement could not be prepared, so that the return below reports
  // failure and not an empty history.
  int rc = totals.s ? SQLITE_ROW : SQLITE_ERROR;
  while (totals.s && (rc = sqlite3_step(totals.s)) == SQLITE_ROW) {
    ModeStats stats;
    stats.game = totals.Text(0);
    stats.mode = totals.Text(1);
    stats.rounds = totals.Int(2);
    stats.abandoned = totals.Int(3);
    stats.secondsPlayed = totals.Real(4);
    stats.bestChain = totals.Int(5);
    // Misses are summed over finished rounds only, so they are divided by those: 7 misses in 2
    // rounds give 3.5. A mode with nothing but abandoned rounds gives 0.
    stats.missesPerRound =
        stats.rounds > 0 ? static_cast<double>(totals.Int(6)) / static_cast<double>(stats.rounds) : 0;
    if (!totals.IsNull(7)) stats.bestSeconds = totals.Real(7);
    stats.fewerIsBetter = totals.Int(8) != 0;
    modes.push_back(std::move(stats));
  }
  return rc == SQLITE_DONE;
}

// Needs the game, mode and direction that ReadModes has filled in.
bool HistoryStore::ReadScores(ModeStats& stats) const {
  stats.best = Best(stats.game, stats.mode, stats.fewerIsBetter);
  // The newest first from their own index: the score's range would otherwise pick the index by score and sort.
  const std::string newest = std::string("SELECT score FROM rounds INDEXED BY rounds_recent WHERE game = ?1 AND ") +
                             "mode = ?2 AND abandoned = 0 AND " + kWholeScore + " ORDER BY id DESC LIMIT ?3";
  // INDEXED BY makes the preparation fail when that index is missing, so renaming rounds_recent in
  // the schema has to be matched here.
  Statement last(db_, newest.c_str());
  if (!last.s) return false;
  last.Bind(1, stats.game);
  last.Bind(2, stats.mode);
  last.Bind(3, std::int64_t{kLastScores});
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(last.s)) == SQLITE_ROW) stats.lastScores.push_back(last.Int(0));
  // The query gives the newest first; turned round, the list runs from oldest to newest and the
  // latest ten are at its end.
  std::reverse(stats.lastScores.begin(), stats.lastScores.end());
  // With 12 scores the loop covers indexes 2 to 11; with 3 it averages those three. With none the
  // average is left as it was.
  const std::size_t ten = std::min<std::size_t>(10, stats.lastScores.size());
  if (ten > 0) {
    double sum = 0;
    for (std::size_t i = stats.lastScores.size() - ten; i < stats.lastScores.size(); ++i)
      sum += static_cast<double>(stats.lastScores[i]);
    stats.averageLast10 = sum / static_cast<double>(ten);
  }
  return rc == SQLITE_DONE;
}

bool HistoryStore::ReadQuiz(ModeStats& stats) const {
  Statement ops(db_,
                "SELECT operator, asked, correct, seconds FROM quiz_operators WHERE game = ?1 AND mode = ?2 "
                "ORDER BY operator");
  // Each row counts one wrongly answered question together with the answer shown, so the same
  // operands with another shown value are a separate entry.
  Statement missed(db_,
                   "SELECT left_operand, right_operand, shown, operator, misses FROM quiz_misses WHERE game = ?1 AND "
                   "mode = ?2 ORDER BY misses DESC LIMIT ?3");
  if (!ops.s || !missed.s) return false;
  ops.Bind(1, stats.game);
  ops.Bind(2, stats.mode);
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(ops.s)) == SQLITE_ROW) {
    const std::int64_t asked = ops.Int(1);
    // The table holds the summed time: 12 seconds over 4 questions give an average of 3.
    stats.operators.push_back(
        {OperatorOf(ops.Text(0)), asked, ops.Int(2), asked > 0 ? ops.Real(3) / static_cast<double>(asked) : 0});
  }
  // Checked before the second loop reuses the variable, or a broken read of the operators would go
  // unnoticed.
  if (rc != SQLITE_DONE) return false;
  missed.Bind(1, stats.game);
  missed.Bind(2, stats.mode);
  missed.Bind(3, std::int64_t{kMissedMost});
  while ((rc = sqlite3_step(missed.s)) == SQLITE_ROW)
    stats.missedMost.push_back({static_cast<std::int32_t>(missed.Int(0)), static_cast<std::int32_t>(missed.Int(1)),
                                static_cast<std::int32_t>(missed.Int(2)), OperatorOf(missed.Text(3)), missed.Int(4)});
  return rc == SQLITE_DONE;
}

bool HistoryStore::ReadStages(ModeStats& stats) const {
  Statement stages(db_,
                   "SELECT stage, played, cleared, best_seconds FROM shooter_stages WHERE game = ?1 AND mode = ?2 "
                   "ORDER BY stage");
  if (!stages.s) return false;
  stages.Bind(1, stats.game);
  stages.Bind(2, stats.mode);
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(stages.s)) == SQLITE_ROW) {
    ModeStats::Stage stage{stages.Text(0), stages.Int(1), stages.Int(2), std::nullopt};
    // NULL until the stage has been cleared once, as the trigger stores no time for a failed
    // attempt.
    if (!stages.IsNull(3)) stage.bestSeconds = stages.Real(3);
    stats.stages.push_back(std::move(stage));
  }
  return rc == SQLITE_DONE;
}

// Hands over one round at a time, oldest first, without holding the whole history in memory; the
// id settles the order of rounds with the same time. The callback runs while the query is still
// open. Damaged rows are skipped and do not make the result false, but a read that breaks off
// does, after the rounds before it were already handed over.
bool HistoryStore::ForEachRound(const std::function<void(const PlayRound&)>& each) {
  Statement rows(db_,
                 "SELECT r.id, r.game, r.mode, r.history_type, r.score, r.seconds, r.played_at, r.abandoned, "
                 "r.erase_count, r.miss_count, r.max_chain, r.clear_time_sec, r.high_score, r.total_score, "
                 "s.stage, s.cleared, s.castle_hp, s.enemies, r.fewer_is_better FROM rounds r "
                 "LEFT JOIN shooter_rounds s ON s.round_id = r.id ORDER BY r.played_at, r.id");
  if (!rows.s) {
    log_(engine::LogLevel::Warning, "could not read the play history in " + where_ + ": " + sqlite3_errmsg(db_));
    return false;
  }
  std::int64_t damaged = 0;
  std::int64_t firstDamaged = 0;
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(rows.s)) == SQLITE_ROW) {
    if (WellFormed(rows.s)) {
      each(RoundOf(rows));
    } else if (damaged++ == 0) {
      // Every damaged row is counted, but only the first id is kept, so a badly damaged file gives
      // one line in the log and not thousands.
      firstDamaged = rows.Int(0);
    }
  }
  if (damaged > 0) Damaged(damaged, firstDamaged);
  if (rc == SQLITE_DONE) return true;
  log_(engine::LogLevel::Warning, "could not read the play history in " + where_ + ": " + sqlite3_errmsg(db_));
  return false;
}

void HistoryStore::Damaged(std::int64_t count, std::int64_t firstId) const {
  log_(engine::LogLevel::Warning, "skipped " + std::to_string(count) + " damaged round(s) of the play history in " +
                                      where_ + " (the first has id " + std::to_string(firstId) + ")");
}

// The totals have to be emptied by name, since the triggers act on inserts alone; left in place,
// they would go on counting the deleted rounds. Another totals table in the schema needs its own
// DELETE here. The scores and the outbox are not touched.
bool HistoryStore::Clear() {
  const bool done = Exec("BEGIN IMMEDIATE") &&
                    Exec(
                        "DELETE FROM quiz_answers; DELETE FROM shooter_rounds; DELETE FROM rounds; "
                        "DELETE FROM mode_totals; DELETE FROM quiz_operators; DELETE FROM quiz_misses; "
                        "DELETE FROM shooter_stages") &&
                    Exec("COMMIT");
  if (done) return true;
  log_(engine::LogLevel::Error, "could not clear the play history in " + where_ + ": " + sqlite3_errmsg(db_));
  // When BEGIN itself failed there is no transaction to undo, and the error this then returns is
  // ignored.
  Exec("ROLLBACK");
  return false;
}

}  // namespace platform
