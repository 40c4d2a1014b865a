#pragma once

#include <array>

#include "shared/GameEnums.h"

namespace concent {

// Everything that differs between the game-mode choices. The names and keys are part of stored board ids and of
// the text table: they never change.
struct ModeFacts {
  eGameModeSelect mode;
  const char* idName;          // in the games service's board ids: numbrook_ranking.cards.EASY.MIN_1
  const char* gameCenterName;  // in the other service's ids: concentration_16p_1min
  const char* labelKey;        // the tab's text on the mode-select screen
  eGameMode gameMode;
  eGameTime time;
  float limitSeconds;  // 0 for a game without a time limit

  // The row of `mode`; a value outside the enum gets a row with no names and no limit.
  static const ModeFacts& Of(eGameModeSelect mode);
  // Seconds of a time-limit game of `time`; 0 for NONE, which has no limit.
  static float LimitSeconds(eGameTime time);
};

// One row per eGameModeSelect, in its order (the order of the mode-select screen's tabs).
inline constexpr std::array<ModeFacts, 4> kModeFacts{{
    {eGameModeSelect::NORMAL, "NORMAL", "onetime", "SELECT_MODE_NORMAL", eGameMode::ONE_MATCH, eGameTime::NONE, 0},
    {eGameModeSelect::MIN_1, "MIN_1", "1min", "SELECT_MODE_1MIN", eGameMode::TIME_LIMIT, eGameTime::MIN_1, 60},
    {eGameModeSelect::MIN_3, "MIN_3", "3min", "SELECT_MODE_3MIN", eGameMode::TIME_LIMIT, eGameTime::MIN_3, 180},
    {eGameModeSelect::MIN_5, "MIN_5", "5min", "SELECT_MODE_5MIN", eGameMode::TIME_LIMIT, eGameTime::MIN_5, 300},
}};

}  // namespace concent
