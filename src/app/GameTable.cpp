#include "app/GameTable.h"

#include <array>

#include "cards/CardsLayout.h"
#include "cards/SceneGame.h"
#include "puzzle/PuzzleLayout.h"
#include "puzzle/SceneGamePuzzle.h"
#include "quiz/QuizLayout.h"
#include "quiz/SceneGameNumbrook.h"
#include "shooter/SceneGameShooter.h"
#include "shooter/ShooterLayout.h"
#include "shooter/StageSeries.h"

namespace app {

namespace {

using concent::eScoreBoards;
using engine::GameObject;

// Each row: the game's kind (name, text keys of its tab label, its mode-select note and its how-to-play, its
// boards, whether fewer is better, whether it takes a practice set-up), its builder, for a game that plays
// --stage files its check of one, and the game's own choices on the mode-select screen.
constexpr GameEntry kGames[] = {
    {{"quiz", "SELECT_GAME_QUIZ", "SELECT_GAME_NOTE_QUIZ", "HELP_QUIZ", eScoreBoards::ONE, false, true},
     [](GameObject& s, const std::string&) -> game::GameScene& { return numbrook::BuildQuiz(s); }},
    {{"cards", "SELECT_GAME_CARDS", "SELECT_GAME_NOTE_CARDS", "HELP_CARDS", eScoreBoards::PER_CHOICE},
     [](GameObject& s, const std::string&) -> game::GameScene& { return concent::BuildCards(s); }},
    {{"puzzle", "SELECT_GAME_PUZZLE", "SELECT_GAME_NOTE_PUZZLE", "HELP_PUZZLE", eScoreBoards::NONE, true},
     [](GameObject& s, const std::string&) -> game::GameScene& { return slide::BuildPuzzle(s); },
     nullptr,
     slide::BuildPuzzleSetup},
    {{"shooter", "SELECT_GAME_SHOOTER", "SELECT_GAME_NOTE_SHOOTER", "HELP_SHOOTER", eScoreBoards::NONE},
     [](GameObject& s, const std::string& stage) -> game::GameScene& { return stg01::BuildShooter(s, stage); },
     stg01::StageSeries::PathProblem},
};

// The kinds of kGames, for the layers that take a list of the games.
constexpr auto kKinds = [] {
  std::array<const concent::GameKind*, std::size(kGames)> kinds{};
  for (std::size_t i = 0; i < kinds.size(); ++i) kinds[i] = &kGames[i].kind;
  return kinds;
}();

}  // namespace

std::span<const GameEntry> GameTable::All() { return kGames; }

const GameEntry* GameTable::Find(std::string_view name) {
  for (const GameEntry& entry : kGames)
    if (entry.kind.name == name) return &entry;
  return nullptr;
}

const GameEntry& GameTable::NamedOrDefault(std::string_view name) {
  const GameEntry* entry = Find(name);
  return entry ? *entry : kGames[0];
}

concent::GameKinds GameTable::Kinds() { return kKinds; }

std::vector<std::string> GameTable::Names() {
  std::vector<std::string> names;
  for (const GameEntry& entry : kGames) names.emplace_back(entry.kind.name);
  return names;
}

}  // namespace app
