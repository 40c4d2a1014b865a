#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "platform/games/ModeStats.h"
#include "platform/games/Outbox.h"
#include "platform/games/PlayRound.h"

struct sqlite3;

namespace platform {

// The play history's rows in an open score database (HistorySchema): rounds added in one transaction each,
// statistics read from the totals the triggers keep, and every round for an export. A row that is not what
// this program writes (another program's, a damaged one) is skipped, and one line says so. Every call blocks
// on the file and its locks: the game makes them on the store's own thread.
class HistoryStore {
 public:
  using Log = std::function<void(engine::LogLevel, const std::string&)>;

  static constexpr int kLastScores = 50;
  static constexpr int kMissedMost = 5;

  // `where` names the file in what it logs.
  HistoryStore(sqlite3* db, std::string where, Log log);

  // Keeps the round, with its best and total filled in, and with `out` its copy in the outbox for the server;
  // none (logged) when it could not be stored now.
  std::optional<RoundOutcome> Add(PlayRound round, const std::optional<Outgoing>& out = std::nullopt);
  // Every game and mode that has rounds, by game and mode; none when the history could not be read now.
  std::optional<std::vector<ModeStats>> Stats();
  // Hands every round to `each`, oldest first (without the quiz's questions); false when it could not be read.
  bool ForEachRound(const std::function<void(const PlayRound&)>& each);
  // Forgets every round; the scores stay.
  bool Clear();

 private:
  std::optional<std::int64_t> Best(const std::string& game, const std::string& mode, bool fewerIsBetter) const;
  std::int64_t ScoreSum(const std::string& game, const std::string& mode) const;
  bool Insert(const PlayRound& round) const;
  bool InsertAnswers(std::int64_t roundId, const std::vector<QuizAnswer>& answers) const;
  bool InsertShooter(std::int64_t roundId, const ShooterOutcome& outcome) const;
  bool ReadModes(std::vector<ModeStats>& modes) const;
  bool ReadScores(ModeStats& stats) const;
  bool ReadQuiz(ModeStats& stats) const;
  bool ReadStages(ModeStats& stats) const;
  bool Exec(const char* sql) const;
  void Damaged(std::int64_t count, std::int64_t firstId) const;

  sqlite3* db_;
  std::string where_;
  Log log_;
};

}  // namespace platform
