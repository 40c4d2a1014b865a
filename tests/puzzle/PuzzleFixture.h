#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/layout/AppLayout.h"
#include "engine/core/World.h"
#include "engine/runtime/Engine.h"
#include "frame/SceneManager.h"
#include "library/InstanceHolder.h"
#include "puzzle/QuestionViewControllerSlidePazzle.h"
#include "support/EngineFixture.h"
#include "support/SlideSolver.h"

namespace testing_support {

// The whole program with the puzzle in the game slot at a side of `side` (0: the stored one), started straight
// on it and played up to a shuffled board.
class PuzzleFixture : public EngineFixture {
 protected:
  void SetUpPuzzle(int side) {
    app::layout::BuildApp(world(), {"puzzle", "", "", side});
    gamelib::InstanceHolder<game::SceneManager>::Instance()->m_firstScene = game::eSceneType::GAME;
    puzzle = world().Find("QuestionViewArea")->GetComponent<slide::QuestionViewControllerSlidePazzle>();
    ASSERT_TRUE(StepUntil([&] { return Shown("GameStartEffect"); }));
  }

  bool StepUntil(const std::function<bool()>& condition, int maxFrames = 600) {
    for (int i = 0; i < maxFrames && !condition(); ++i) Step();
    return condition();
  }
  // The home index of the piece in each cell, -1 for the gap.
  std::vector<int> Cells() const {
    std::vector<int> cells(puzzle->Panels().size(), -1);
    for (auto& cell : puzzle->Panels())
      if (cell.piece) cells[static_cast<size_t>(cell.Index)] = cell.piece->Index;
    return cells;
  }
  int EmptyCell() const {
    const auto cells = Cells();
    for (size_t i = 0; i < cells.size(); ++i)
      if (cells[i] < 0) return static_cast<int>(i);
    return -1;
  }
  // The home index of a piece next to the gap.
  int Movable() const {
    for (auto& cell : puzzle->Panels())
      if (cell.piece && puzzle->FindEmpty(*cell.piece)) return cell.piece->Index;
    return -1;
  }
  slide::PazzlePiece& Piece(int home) {
    return *Find("HitObjArea/PazzlePiece" + std::to_string(home)).GetComponent<slide::PazzlePiece>();
  }
  void TapPiece(int home) { Tap(Find("HitObjArea/PazzlePiece" + std::to_string(home))); }
  void Settle() { Step(1 + static_cast<int>(slide::QuestionViewControllerSlidePazzle::kSlideSeconds * 60) + 2); }
  void SlideAndSettle(int home) {
    TapPiece(home);
    Settle();
  }
  // Plays the solver's solution, tap by tap; the number of slides.
  int Solve() {
    const std::vector<int> moves = SolveSlide(Cells(), puzzle->Columns());
    for (int home : moves) SlideAndSettle(home);
    return static_cast<int>(moves.size());
  }

  slide::QuestionViewControllerSlidePazzle* puzzle = nullptr;
};

}  // namespace testing_support
