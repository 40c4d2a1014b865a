#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "platform/games/ModeStats.h"
#include "platform/games/PlayRound.h"
#include "results/History.h"
#include "shared/GameKind.h"

namespace concent {

// What a game tells about a round beyond History's fields.
struct RoundDetails {
  // The game played; none: the one picked on the mode-select screen.
  const GameKind* game = nullptr;
  // How long the round ran; none: History's clearTimeSec.
  std::optional<double> seconds{};
  // Left by YES at the exit question: kept in the history, never a best.
  bool abandoned = false;
  // The mode it is kept under; empty: NORMAL, or the boards' choice for a game with boards per choice.
  std::string mode{};
  std::vector<platform::QuizAnswer> answers{};
  std::optional<platform::ShooterOutcome> shooter{};
  // Hears once whether the round was stored and whether it was a best (the New best mark).
  std::function<void(const platform::RoundOutcome&)> done{};
};

// Where finished rounds are recorded, per game and mode (the card game's difficulty and mode), in the play
// history of the games service's database; and where the statistics are read back. Nothing here waits for
// the file: answers come in a later frame.
class HistoryManager : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

  void AddHistory(eHistoryType type, const History& data, RoundDetails details = {});
  // AddHistory on the manager of the run, when there is one (a game screen built alone in a test has none).
  static void Record(eHistoryType type, const History& data, RoundDetails details);
  // The statistics of every game and mode; none when the history could not be read now.
  void ReadStats(std::function<void(const std::optional<std::vector<platform::ModeStats>>&)> done);
  // Forgets every recorded round; the leaderboard keeps its scores.
  void ResetHistory(std::function<void(bool)> done = nullptr);

  // The record AddHistory makes, under the game's name; the mode is the one the details name, else NORMAL but
  // for a game with boards per difficulty and mode, whose names it takes as the boards do ("EASY.MIN_1").
  static platform::PlayRound RoundOf(eHistoryType type, const History& data, const RoundDetails& details);
};

}  // namespace concent
