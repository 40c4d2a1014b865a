#include <array>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "puzzle/PuzzleFixture.h"
#include "puzzle/SceneGamePuzzle.h"

namespace {

using slide::QuestionViewControllerSlidePazzle;

// The standard 3 x 3 board.
class SlidePuzzleTest : public testing_support::PuzzleFixture {
 protected:
  void SetUp() override {
    PuzzleFixture::SetUp();
    SetUpPuzzle(0);
  }

  // Where the pieces are drawn: each piece's centre by its home index, the gap's centre and one cell's size.
  struct ScreenBoard {
    std::map<int, engine::Vec2> centres;
    engine::Vec2 gap, step;
    // The home index of the piece centred at `p`, or -1.
    int At(engine::Vec2 p) const {
      for (auto& [home, c] : centres)
        if (std::abs(c.x - p.x) < 1 && std::abs(c.y - p.y) < 1) return home;
      return -1;
    }
  };
  ScreenBoard Board() {
    ScreenBoard board;
    std::set<float> xs, ys;
    for (auto& cell : puzzle->Panels()) {
      if (!cell.piece) continue;
      const engine::RectF r = cell.piece->Trn().WorldRect();
      board.centres[cell.piece->Index] = r.Center();
      board.step = {r.w, r.h};
      xs.insert(r.Center().x);
      ys.insert(r.Center().y);
    }
    // Eight pieces fill every row and column of the 3 x 3 grid; the gap is the grid point none of them is on.
    for (float x : xs)
      for (float y : ys)
        if (board.At({x, y}) < 0) board.gap = {x, y};
    return board;
  }
};

TEST_F(SlidePuzzleTest, ABoardHasEightDistinctPiecesAndOneGapWhosePositionsMatchTheirCells) {
  EXPECT_EQ(puzzle->Columns(), 3);
  EXPECT_EQ(puzzle->Rows(), 3);
  std::set<int> homes;
  int empty = 0;
  for (auto& cell : puzzle->Panels()) {
    EXPECT_EQ(puzzle->ToPanelCellPos(cell.Index).x, cell.cellPos.x);
    EXPECT_EQ(puzzle->ToPanelCellPos(cell.Index).y, cell.cellPos.y);
    if (!cell.piece) {
      ++empty;
      continue;
    }
    homes.insert(cell.piece->Index);
    EXPECT_EQ(cell.piece->Trn().rect.anchoredPosition.x, cell.pos.x);
    EXPECT_EQ(cell.piece->Trn().rect.anchoredPosition.y, cell.pos.y);
  }
  EXPECT_EQ(empty, 1);
  EXPECT_EQ(homes.size(), 8u);
  EXPECT_FALSE(homes.count(puzzle->removedPiece->Index)) << "the taken-off piece is not on the board";
  EXPECT_FALSE(puzzle->removedPiece->Trn().ActiveInHierarchy());
  // Row 0 is the bottom row: its cells sit lowest on the canvas.
  EXPECT_GT(puzzle->PanelPos(0).y, puzzle->PanelPos(6).y);
  EXPECT_LT(puzzle->PanelPos(0).x, puzzle->PanelPos(2).x);
}

TEST_F(SlidePuzzleTest, CellsOutsideTheGridAreNone) {
  for (auto [x, y] : std::vector<std::pair<int, int>>{{-1, 0}, {3, 0}, {0, -1}, {0, 3}})
    EXPECT_EQ(puzzle->GetPanel(x, y), nullptr) << x << "," << y;
  EXPECT_EQ(puzzle->GetPanel(2, 2), &puzzle->Panels()[8]);
  EXPECT_EQ(puzzle->GetPanel(engine::Vec2{1.9f, 0.7f}), &puzzle->Panels()[1]) << "cell positions are truncated";
}

TEST_F(SlidePuzzleTest, SlidesOnlyEverGoToAGridNeighbourNeverAcrossARowEnd) {
  // Many instant slides walk the gap over every cell, row ends included (index 2 and 3 are not neighbours).
  std::set<int> gapsSeen;
  for (int i = 0; i < 400; ++i) {
    int gapBefore = EmptyCell();
    gapsSeen.insert(gapBefore);
    auto& cells = puzzle->Panels();
    auto* piece = cells[static_cast<size_t>(eng->random().Range(0, 9))].piece.Get();
    if (!piece) continue;
    int from = puzzle->FindPanel(*piece)->Index;
    bool moved = puzzle->MovePiece(*piece, false, {});
    int dist = std::abs(from % 3 - gapBefore % 3) + std::abs(from / 3 - gapBefore / 3);
    EXPECT_EQ(moved, dist == 1) << "from " << from << " to the gap at " << gapBefore;
    if (moved) {
      EXPECT_EQ(EmptyCell(), from);
    }
  }
  EXPECT_EQ(gapsSeen.size(), 9u);
}

TEST_F(SlidePuzzleTest, ATapSlidesOverAFifthOfASecondAndTheCellsChangeOnlyAtTheEnd) {
  const int home = Movable();
  const int gap = EmptyCell();
  const auto before = Cells();
  TapPiece(home);
  Step(2);
  EXPECT_TRUE(puzzle->IsSliding());
  EXPECT_EQ(Cells(), before);
  // A second slide during the animation would aim at the same gap: refused.
  int other = -1;
  for (auto& cell : puzzle->Panels())
    if (cell.piece && cell.piece->Index != home && puzzle->FindEmpty(*cell.piece)) other = cell.piece->Index;
  ASSERT_GE(other, 0);
  EXPECT_FALSE(puzzle->MovePiece(Piece(other), true, {}));
  TapPiece(other);
  Step(14);
  EXPECT_FALSE(puzzle->IsSliding());
  auto after = Cells();
  EXPECT_EQ(after[static_cast<size_t>(gap)], home);
  EXPECT_EQ(puzzle->MoveCount(), 1);
  EXPECT_EQ(world().Find("MoveCount")->GetComponent<engine::Text>()->text, "1");
  EXPECT_EQ(puzzle->Panels()[static_cast<size_t>(gap)].piece->Trn().rect.anchoredPosition.y, puzzle->PanelPos(gap).y);
}

// Each arrow takes the piece on that side of the gap as the player sees it on screen; at the board's edge there
// is none and nothing moves. Measured on screen, so the board's own cell numbering cannot hide a flipped axis.
TEST_F(SlidePuzzleTest, AnArrowSlidesThePieceOnThatSideOfTheGapIntoIt) {
  struct Arrow {
    engine::Key key;
    int dx, dy;  // screen direction, y down
  };
  const Arrow arrows[] = {
      {engine::Key::Left, -1, 0}, {engine::Key::Right, 1, 0}, {engine::Key::Up, 0, -1}, {engine::Key::Down, 0, 1}};
  int slides = 0, edges = 0;
  // Three presses of one arrow cross a 3 x 3 board, so each arrow also meets an edge.
  for (const Arrow& a : arrows) {
    for (int press = 0; press < 3; ++press) {
      const ScreenBoard before = Board();
      const engine::Vec2 from{before.gap.x + static_cast<float>(a.dx) * before.step.x,
                              before.gap.y + static_cast<float>(a.dy) * before.step.y};
      const int mover = before.At(from);
      const int moves = puzzle->MoveCount();
      eng->QueueKey({a.key, true});
      Step(20);
      const ScreenBoard after = Board();
      if (mover < 0) {
        EXPECT_EQ(after.centres, before.centres) << "no piece beyond the edge";
        ++edges;
        continue;
      }
      ++slides;
      EXPECT_EQ(after.At(before.gap), mover) << "the piece on that side went into the gap";
      EXPECT_NEAR(after.gap.x, from.x, 1);
      EXPECT_NEAR(after.gap.y, from.y, 1);
      EXPECT_EQ(puzzle->MoveCount(), moves + 1);
    }
  }
  EXPECT_GT(slides, 0);
  EXPECT_GT(edges, 0);
}

TEST_F(SlidePuzzleTest, ATappedPieceWithoutAGapBesideItStaysPut) {
  int stuck = -1;
  for (auto& cell : puzzle->Panels())
    if (cell.piece && !puzzle->FindEmpty(*cell.piece)) stuck = cell.piece->Index;
  ASSERT_GE(stuck, 0);
  const auto before = Cells();
  SlideAndSettle(stuck);
  EXPECT_EQ(Cells(), before);
  EXPECT_EQ(puzzle->MoveCount(), 0);
}

TEST_F(SlidePuzzleTest, SolvingClearsTheBoardShowsTheMissingPieceAndIgnoresLaterTaps) {
  Solve();
  ASSERT_TRUE(puzzle->IsCleared);
  Step();
  EXPECT_TRUE(Shown("ClearObj"));
  auto* missing = puzzle->removedPiece.Get();
  ASSERT_NE(missing, nullptr);
  EXPECT_TRUE(missing->Trn().ActiveInHierarchy());
  EXPECT_EQ(missing->Trn().rect.anchoredPosition.x, puzzle->PanelPos(missing->Index).x);
  EXPECT_EQ(missing->Trn().rect.anchoredPosition.y, puzzle->PanelPos(missing->Index).y);
  EXPECT_EQ(puzzle->Panels()[static_cast<size_t>(missing->Index)].piece.Get(), nullptr)
      << "the returned piece is not entered into its cell";
  const auto solved = Cells();
  const int moves = puzzle->MoveCount();
  SlideAndSettle(Movable());
  EXPECT_EQ(Cells(), solved);
  EXPECT_EQ(puzzle->MoveCount(), moves);
}

TEST_F(SlidePuzzleTest, ABoardShuffledBackToSolvedIsNotClearedUntilAPlayerSlideEndsSolved) {
  Solve();
  ASSERT_TRUE(puzzle->IsCleared);
  // Instant slides (the shuffle's) never check: a board slid away and back stays uncleared.
  puzzle->IsCleared = false;
  slide::PazzlePiece& piece = Piece(Movable());
  ASSERT_TRUE(puzzle->MovePiece(piece, false, {}));
  ASSERT_TRUE(puzzle->MovePiece(piece, false, {}));
  EXPECT_FALSE(puzzle->IsCleared) << "solved by instant slides, not cleared";
}

TEST_F(SlidePuzzleTest, RetryBuildsAFreshShuffledBoard) {
  Solve();
  Step(40);
  Tap(*world().Find("RetryButton"));
  ASSERT_TRUE(StepUntil([&] { return Shown("GameStartEffect") && !puzzle->IsCleared; }));
  EXPECT_FALSE(Shown("ClearObj"));
  EXPECT_EQ(puzzle->MoveCount(), 0);
  EXPECT_EQ(world().Find("HitObjArea")->Children().size(), 8u);
  EXPECT_GE(EmptyCell(), 0);
}

TEST_F(SlidePuzzleTest, TheResultShowsMovesAndTimeBesideTheFinishedPictureAndRRetries) {
  Solve();
  Step(5);  // the store's answer about the best
  ASSERT_TRUE(Shown("ClearObj"));
  EXPECT_EQ(TextOf("ClearObj/ResultMoves"), std::to_string(puzzle->MoveCount()));
  EXPECT_EQ(TextOf("ClearObj/ResultTime").size(), std::string("00:00:000").size()) << TextOf("ClearObj/ResultTime");
  EXPECT_TRUE(Shown("ClearObj/NewBestLabel")) << "the first cleared puzzle is a best";
  const engine::RectF picture = Find("QuestionViewArea").WorldRect();
  for (const char* part : {"ClearObj/Panel", "ClearObj/RetryButton"}) {
    const engine::RectF r = Find(part).WorldRect();
    const bool apart = r.y + r.h <= picture.y || r.y >= picture.y + picture.h;
    EXPECT_TRUE(apart) << part << " covers the finished picture";
  }
  eng->QueueKey({engine::Key::R, true});
  eng->QueueKey({engine::Key::R, false});
  ASSERT_TRUE(StepUntil([&] { return Shown("GameStartEffect") && !puzzle->IsCleared; }));
  EXPECT_FALSE(Shown("ClearObj"));
  EXPECT_EQ(puzzle->MoveCount(), 0);
}

TEST_F(SlidePuzzleTest, ATapBeforeTheShuffleIsOverDoesNotReachTheBoard) {
  puzzle->StartRoutine(puzzle->End());
  Step(2);
  puzzle->StartRoutine(puzzle->SetUpBoard());
  // The pieces stand solved with one gap; the shuffle comes a frame later.
  ASSERT_EQ(world().Find("HitObjArea")->Children().size(), 8u);
  EXPECT_FALSE(puzzle->IsEnableTouch);
  TapPiece(Movable());
  ASSERT_TRUE(StepUntil([&] { return Shown("GameStartEffect"); }));
  EXPECT_TRUE(puzzle->IsEnableTouch);
  Step(20);
  EXPECT_EQ(puzzle->MoveCount(), 0);
  std::set<int> homes;
  for (auto& cell : puzzle->Panels()) {
    if (!cell.piece) continue;
    homes.insert(cell.piece->Index);
    EXPECT_EQ(cell.piece->Trn().rect.anchoredPosition.x, cell.pos.x) << "piece " << cell.piece->Index;
    EXPECT_EQ(cell.piece->Trn().rect.anchoredPosition.y, cell.pos.y) << "piece " << cell.piece->Index;
  }
  EXPECT_EQ(homes.size(), 8u) << "eight pieces in eight cells, one gap";
  Solve();
  EXPECT_TRUE(puzzle->IsCleared);
}

// The puzzle is entered from the title (straight into the game slot) or from mode select.
class PuzzleWayOutTest : public SlidePuzzleTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    SlidePuzzleTest::SetUp();
    if (!GetParam()) return;
    manager().ChangeScene(game::eSceneType::SELECT);
    ASSERT_TRUE(StepUntil([&] { return Shown("SceneSelect"); }));
    Step(30);
    Tap(*world().Find("GameStartButton"));
    ASSERT_TRUE(StepUntil([&] { return Shown("SceneGamePuzzle") && Shown("GameStartEffect"); }));
  }
  game::SceneManager& manager() { return *gamelib::InstanceHolder<game::SceneManager>::Instance(); }
  bool Asked() { return Shown("Dialog/Window"); }
};

TEST_P(PuzzleWayOutTest, TheBackButtonAndEscapeAskBeforeLeavingAndTheFooterComesWithTheClear) {
  EXPECT_TRUE(Shown("BackButton"));
  EXPECT_FALSE(Shown("UIFotter"));
  Tap(*world().Find("BackButton"));
  Step(20);
  ASSERT_TRUE(Asked());
  EXPECT_EQ(manager().CurrentScene, game::eSceneType::GAME);
  Tap(*world().Find("Dialog/ButtonNO"));
  Step(20);
  EXPECT_FALSE(Asked());

  Solve();
  Step();
  EXPECT_FALSE(Shown("BackButton")) << "a cleared puzzle leaves by the footer";
  EXPECT_TRUE(Shown("UIFotter"));

  Tap(*world().Find("RetryButton"));
  ASSERT_TRUE(StepUntil([&] { return Shown("GameStartEffect") && !puzzle->IsCleared; }));
  eng->QueueKey({engine::Key::Escape, true});
  Step(20);
  ASSERT_TRUE(Asked()) << "Escape is the back button";
  Tap(*world().Find("Dialog/ButtonYES"));
  ASSERT_TRUE(StepUntil([&] { return manager().CurrentScene == game::eSceneType::TITLE; }));
}

// The title's exit question is the title's own: Escape on a cleared puzzle, which has no back button, asks
// nothing even after the title was shown.
TEST_P(PuzzleWayOutTest, AfterTheTitleEscapeOnAClearedPuzzleAsksNothing) {
  manager().ChangeScene(game::eSceneType::TITLE);
  ASSERT_TRUE(StepUntil([&] { return Shown("SceneTitle/TapToStart"); }));
  Tap(*world().Find("SceneTitle/TapToStart"));
  ASSERT_TRUE(StepUntil([&] { return Shown("SceneGamePuzzle") && Shown("GameStartEffect"); }));
  Solve();
  Step();
  ASSERT_FALSE(Shown("BackButton"));
  eng->QueueKey({engine::Key::Escape, true});
  Step(20);
  EXPECT_FALSE(Asked());
  EXPECT_FALSE(eng->QuitRequested());
}

INSTANTIATE_TEST_SUITE_P(FromTitleOrModeSelect, PuzzleWayOutTest, ::testing::Bool());

}  // namespace
