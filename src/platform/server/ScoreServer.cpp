/*
 * Checks the schema, writes batches of scores and rounds and reads the leaderboard over a
 * connection it borrows, so the connection must outlive it. Prepare has to succeed before the
 * rest, because it sets the session's timeout and machine name. Send tries the batch as one
 * transaction and falls back to single rows only when the server objects to a row's content. Run
 * records the message and SQLSTATE of a failure, and the choice between these paths rests on that
 * code.
 */
#include "platform/server/ScoreServer.h"

#include <cstdio>

namespace platform {

namespace {

// A refusal for what a row holds (a data exception, a broken constraint) rather than for the server's state.
bool RefusesRow(const std::string& state) {
  // Class 22 is a data exception and 23 a broken constraint: "22003" and "23514" refuse the row,
  // while "23505", a duplicate key, and "40001" do not.
  return state.rfind("22", 0) == 0 || (state.rfind("23", 0) == 0 && state != "23505");
}

}  // namespace

bool ScoreServer::Run(const char* sql, const std::vector<std::string>& values) {
  PgResult result = connection_.Exec(sql, values);
  // Success leaves both fields alone, so the reason for a refused row outlasts the later inserts
  // that go through.
  if (result.Ok()) return true;
  problem_ = connection_.Error();
  state_ = result.SqlState();
  return false;
}

// Both settings are made with false as the last argument, so they hold for the session and not for
// one transaction; a new connection needs its own Prepare.
std::string ScoreServer::Prepare(const std::string& machineId, bool& wrongSchema) {
  wrongSchema = false;
  PgResult version = connection_.Exec("SELECT version FROM numbrook_schema");
  if (!version.Ok()) {
    // No such table (42P01): not a server set up for the game, which is a schema mismatch too.
    wrongSchema = version.SqlState() == "42P01";
    return connection_.Error();
  }
  if (version.Rows() != 1 || version.Text(0, 0) != std::to_string(kSchemaVersion)) {
    wrongSchema = true;
    return "the server's schema is version " + (version.Rows() == 1 ? version.Text(0, 0) : std::string("unknown")) +
           ", this program writes version " + std::to_string(kSchemaVersion);
  }
  // A statement that hangs gives up, and the row is sent again later.
  if (!Run("SELECT set_config('statement_timeout', '10000', false)") ||
      !Run("SELECT set_config('numbrook.machine', $1, false)", {machineId}))
    return problem_;
  return "";
}

bool ScoreServer::Add(const OutgoingScore& score, const std::string& machineId) {
  return Run(
      "INSERT INTO scores (id, machine, player, board, score, sent_at) VALUES ($1, $2, $3, $4, $5, $6) "
      "ON CONFLICT DO NOTHING",
      {score.out.id, machineId, score.out.player, score.board, std::to_string(score.score), score.sentAt});
}

bool ScoreServer::Add(const OutgoingRound& round, const std::string& machineId) {
  const PlayRound& r = round.round;
  char seconds[40];
  // Seventeen significant digits bring back the same double, where std::to_string would keep six
  // decimals.
  std::snprintf(seconds, sizeof seconds, "%.17g", r.seconds);
  return Run(
      "INSERT INTO rounds (id, machine, player, game, mode, score, seconds, played_at, abandoned, fewer_is_better) "
      "VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10) ON CONFLICT DO NOTHING",
      {round.out.id, machineId, round.out.player, r.game, r.mode, std::to_string(r.score), seconds,
       std::to_string(r.playedAtMs), r.abandoned ? "true" : "false", r.fewerIsBetter ? "true" : "false"});
}

ScoreServer::Sent ScoreServer::Send(const Outbox::Batch& batch, const std::string& machineId,
                                    std::vector<std::string>& refused) {
  bool done = Run("BEGIN");
  for (const OutgoingScore& score : batch.scores) done = done && Add(score, machineId);
  for (const OutgoingRound& round : batch.rounds) done = done && Add(round, machineId);
  done = done && Run("COMMIT");
  if (done) return Sent::All;
  if (!connection_.Ok()) return Sent::ConnectionLost;
  // Judged from the failed statement's state before anything else runs; ROLLBACK goes through
  // Exec, not Run, and so leaves state_ and problem_ as they were.
  const bool rowRefused = RefusesRow(state_);
  connection_.Exec("ROLLBACK");
  if (rowRefused) return SendEach(batch, machineId, refused);
  return connection_.Ok() ? Sent::Failed : Sent::ConnectionLost;
}

// With no BEGIN each insert commits by itself, so rows ahead of a failure stay on the server and a
// repeated send skips them as duplicates.
ScoreServer::Sent ScoreServer::SendEach(const Outbox::Batch& batch, const std::string& machineId,
                                        std::vector<std::string>& refused) {
  auto one = [&](const auto& row) {
    if (Add(row, machineId)) return true;
    if (!RefusesRow(state_)) return false;
    refused.push_back(row.out.id);
    return true;
  };
  for (const OutgoingScore& score : batch.scores)
    if (!one(score)) return connection_.Ok() ? Sent::Failed : Sent::ConnectionLost;
  for (const OutgoingRound& round : batch.rounds)
    if (!one(round)) return connection_.Ok() ? Sent::Failed : Sent::ConnectionLost;
  return Sent::All;
}

std::optional<std::vector<ScoreStore::Entry>> ScoreServer::Best(int perBoard) {
  PgResult rows = connection_.Exec(
      "SELECT board, player, score, sent_at FROM (SELECT board, player, score, sent_at, row_number() OVER "
      "(PARTITION BY board ORDER BY score DESC, received_at, id) AS rank FROM leaderboard) ranked "
      "WHERE rank <= $1::integer ORDER BY board, rank",
      {std::to_string(perBoard)});
  if (!rows.Ok()) {
    problem_ = connection_.Error();
    // Kept apart from an empty list, which means a leaderboard with no scores.
    return std::nullopt;
  }
  std::vector<ScoreStore::Entry> best;
  for (int i = 0; i < rows.Rows(); ++i) {
    best.push_back({rows.Text(i, 0), std::stoll(rows.Text(i, 2)), rows.Text(i, 3), rows.Text(i, 1)});
  }
  return best;
}

}  // namespace platform
