#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "shared/GameEnums.h"
#include "shared/PracticeSetup.h"

namespace concent {

class GameSharedInfo;

// What a round is started with beyond its game: the mode-select screen's choices, the puzzle's board and the
// quiz's practice set-up. A replay of the round starts from them, so they are written with it as text
// ("difficulty=1;mode=0;time=0;select=2;board=1;side=3;face=0;first=1;practice=ops=+-,max=20"; no practice
// item when the standard round was played).
struct RoundChoices {
  eGameDifficulty difficulty = eGameDifficulty::EASY;
  eGameMode gameMode = eGameMode::NONE;
  eGameTime gameTime = eGameTime::NONE;
  eGameModeSelect modeSelect = eGameModeSelect::NORMAL;
  eGameDifficulty boardDifficulty = eGameDifficulty::EASY;
  std::int32_t puzzleSide = 3;
  std::int32_t puzzleFace = 0;
  std::optional<PracticeSetup> practice;
  // Whether the step the round began in counted to its play time (where in that step it began decides).
  bool firstStepCounted = false;

  static RoundChoices Of(const GameSharedInfo& info);
  // Into the run's choices, changing no stored setting.
  void ApplyTo(GameSharedInfo& info) const;
  std::string ToString() const;
  // None for a text that is not one ToString writes.
  static std::optional<RoundChoices> Parse(std::string_view text);

  bool operator==(const RoundChoices&) const = default;
};

}  // namespace concent
