#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "puzzle/PuzzleFixture.h"
#include "results/HistoryManager.h"

namespace {

using slide::QuestionViewControllerSlidePazzle;

// Plays `moves` (home indices) on a copy of `cells`, each piece only into the gap beside it; whether every
// piece ends at home.
bool PlaysToSolved(std::vector<int> cells, int side, const std::vector<int>& moves) {
  for (int home : moves) {
    const auto at = [&](int value) {
      return static_cast<int>(std::find(cells.begin(), cells.end(), value) - cells.begin());
    };
    const int from = at(home), gap = at(-1);
    if (std::abs(from % side - gap % side) + std::abs(from / side - gap / side) != 1) return false;
    std::swap(cells[static_cast<size_t>(from)], cells[static_cast<size_t>(gap)]);
  }
  for (size_t i = 0; i < cells.size(); ++i)
    if (cells[i] >= 0 && cells[i] != static_cast<int>(i)) return false;
  return true;
}

// A board of every side, set up through the command line's side.
class BoardSideTest : public testing_support::PuzzleFixture, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    PuzzleFixture::SetUp();
    SetUpPuzzle(GetParam());
  }
  // A fresh board, shuffled, as a retry makes one.
  void NewBoard() {
    puzzle->StartRoutine(puzzle->End());
    Step(2);
    puzzle->StartRoutine(puzzle->SetUpBoard());
    ASSERT_TRUE(StepUntil([&] { return puzzle->IsEnableTouch; }));
  }
};

TEST_P(BoardSideTest, IsCutIntoSideTimesSidePiecesAroundOneGapAndSolvedBySlidesToTheClear) {
  const int side = GetParam();
  ASSERT_EQ(puzzle->Columns(), side);
  ASSERT_EQ(puzzle->Rows(), side);
  const std::vector<int> cells = Cells();
  EXPECT_EQ(std::count(cells.begin(), cells.end(), -1), 1);
  EXPECT_EQ(std::set<int>(cells.begin(), cells.end()).size(), cells.size()) << "every piece once";
  // The pieces tile the board, each where its cell is.
  const engine::RectF board = Find("QuestionViewArea").WorldRect();
  for (auto& cell : puzzle->Panels()) {
    if (!cell.piece) continue;
    const engine::RectF r = cell.piece->Trn().WorldRect();
    EXPECT_NEAR(r.w, board.w / static_cast<float>(side), 0.01f);
    EXPECT_NEAR(r.x - board.x, cell.cellPos.x * r.w, 0.01f) << "piece " << cell.piece->Index;
    EXPECT_NEAR(board.y + board.h - (r.y + r.h), cell.cellPos.y * r.h, 0.01f) << "row 0 is the bottom row";
  }

  const int moves = Solve();
  ASSERT_GT(moves, 0);
  EXPECT_TRUE(puzzle->IsCleared);
  Step(5);
  EXPECT_TRUE(Shown("ClearObj"));
  EXPECT_EQ(TextOf("ClearObj/ResultMoves"), std::to_string(moves));
  EXPECT_EQ(TextOf("MoveCount"), std::to_string(moves));

  // Kept in the history under its size, the standard board under the mode it always had.
  std::optional<std::vector<platform::ModeStats>> read;
  gamelib::InstanceHolder<concent::HistoryManager>::Instance()->ReadStats([&](const auto& stats) { read = stats; });
  ASSERT_TRUE(StepUntil([&] { return read.has_value(); }, 30));
  const std::string mode = side == 3 ? "NORMAL" : std::to_string(side) + "x" + std::to_string(side);
  auto page = std::find_if(read->begin(), read->end(), [](const auto& s) { return s.game == "puzzle"; });
  ASSERT_NE(page, read->end());
  EXPECT_EQ(page->mode, mode);
  EXPECT_EQ(page->best, moves);
  EXPECT_TRUE(page->bestSeconds.has_value());
}

// Every shuffle is made of legal slides: the solver finds its way home from each, and that way is all legal
// slides.
TEST_P(BoardSideTest, EveryShuffleOfManyCanBeSolved) {
  const int side = GetParam();
  std::set<std::vector<int>> boards;
  for (int board = 0; board < 12; ++board) {
    NewBoard();
    const std::vector<int> cells = Cells();
    boards.insert(cells);
    const std::vector<int> moves = testing_support::SolveSlide(cells, side);
    EXPECT_TRUE(PlaysToSolved(cells, side, moves)) << "board " << board;
  }
  EXPECT_GT(boards.size(), 10u) << "each board is shuffled anew";
}

INSTANTIATE_TEST_SUITE_P(Sides, BoardSideTest, ::testing::Values(3, 4, 5));

// A solver that says it solved a board it did not would hide a shuffle that cannot be solved: one swap of two
// pieces makes a board no slides can solve.
TEST(SlideSolverTest, FindsNoWayForABoardWithTwoPiecesSwapped) {
  for (int side : {3, 4, 5}) {
    std::vector<int> cells(static_cast<size_t>(side * side));
    for (size_t i = 0; i < cells.size(); ++i) cells[i] = static_cast<int>(i);
    cells[static_cast<size_t>(side + 1)] = -1;
    std::swap(cells[0], cells[1]);
    EXPECT_TRUE(testing_support::SolveSlide(cells, side).empty()) << side;
    std::swap(cells[0], cells[1]);
    std::swap(cells[static_cast<size_t>(side + 1)], cells[static_cast<size_t>(side + 2)]);
    EXPECT_EQ(testing_support::SolveSlide(cells, side), std::vector<int>{side + 2}) << side;
  }
}

}  // namespace
