#pragma once

#include <array>
#include <cstdint>

#include "shared/GameEnums.h"

namespace concent {

// Everything that differs between the difficulty choices. The names and keys are part of stored board ids and
// of the text table: they never change.
struct DifficultyFacts {
  eGameDifficulty difficulty;
  const char* idName;          // in the games service's board ids: numbrook_ranking.cards.EASY.MIN_1
  const char* gameCenterName;  // in the other service's ids: concentration_16p_1min
  const char* labelKey;        // the tab's text on the mode-select screen
  // The card board. RANDOM deals one of the others, so it has no board of its own.
  std::int32_t cards;
  std::int32_t side;  // cells across and down
  float cellSize;
  float correctEffectScale;
  std::int32_t panelClearBonus;

  // The row of `difficulty`; a value outside the enum gets a row with no names, no board and no bonus.
  static const DifficultyFacts& Of(eGameDifficulty difficulty);
};

// One row per eGameDifficulty, in its order.
inline constexpr std::array<DifficultyFacts, 4> kDifficultyFacts{{
    {eGameDifficulty::EASY, "EASY", "16p", "SELECT_DIFFICULTY_p16", 16, 4, 260, 1.0f, 1000},
    {eGameDifficulty::NORMAL, "NORMAL", "26p", "SELECT_DIFFICULTY_p26", 26, 5, 208, 0.6f, 3000},
    {eGameDifficulty::HARD, "HARD", "36p", "SELECT_DIFFICULTY_p36", 36, 6, 170, 0.4f, 5000},
    {eGameDifficulty::RANDOM, "RANDOM", "random", "SELECT_DIFFICULTY_RANDOM", 0, 0, 0, 1.0f, 0},
}};

}  // namespace concent
