#pragma once

#include <span>
#include <string_view>

#include "shared/GameEnums.h"

namespace concent {

// What the layers below the program know of one game. The program's table of games holds one per game and
// hands it down, so that no layer below keeps a list of the games of its own.
struct GameKind {
  std::string_view name;      // on the command line and in its boards' ids ("numbrook_ranking.quiz")
  std::string_view labelKey;  // the text of its name: its tab on the mode-select screen, its boards' titles
  std::string_view noteKey;   // the text saying which of the mode-select choices it uses
  std::string_view helpKey;   // its how-to-play text
  eScoreBoards boards = eScoreBoards::NONE;
  bool fewerIsBetter = false;  // its score counts what a player wants few of (the puzzle's moves)
  bool practice = false;       // takes a practice set-up beside its standard round (the quiz)
};

// Every game, in the order of the mode-select screen's tabs.
using GameKinds = std::span<const GameKind* const>;

}  // namespace concent
