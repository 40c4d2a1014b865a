/*
 * Plays the sliding puzzle as a player would: it reads the board from the pieces' rectangles on
 * the screen, has a solver work out the moves and taps the pieces in that order. StartBoard has to
 * come first, since ReadBoard needs a shuffled board and PlaySolution reads it anew before
 * solving. The number of moves returned is then the expected value for the move counter and for
 * the score in the history. Each test works in a directory of its own, removed after the client's
 * scope has ended.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/AutomationClient.h"
#include "e2e/ScoreFile.h"
#include "support/SlideSolver.h"

namespace {

using testing_support::AutomationClient;
using testing_support::Field;

// The board as the player sees it, `side` cells on a side: which piece sits in which cell, read from the
// pieces' rectangles.
std::vector<int> ReadBoard(AutomationClient& app, int side) {
  float bx = 0, by = 0, bw = 0, bh = 0;
  std::string area = app.Send("info QuestionViewArea");
  // The 8 is the length of the searched key with its quotes, colon and bracket, so the scan starts
  // at the first number.
  std::sscanf(area.c_str() + area.find("\"rect\":[") + 8, "%f,%f,%f,%f", &bx, &by, &bw, &bh);
  // -1 marks a cell without a piece and stays in place for the piece that was taken off.
  std::vector<int> cells(static_cast<size_t>(side * side), -1);
  for (int home = 0; home < side * side; ++home) {
    std::string piece = app.Send("info HitObjArea/PazzlePiece" + std::to_string(home));
    if (Field(piece, "ok") != "true") continue;  // the piece taken off
    float x = 0, y = 0;
    std::sscanf(piece.c_str() + piece.find("\"rect\":[") + 8, "%f,%f", &x, &y);
    // Adding a half before the cast rounds to the nearest cell, so small offsets do no harm: with
    // cells 300 wide, a piece 297 from the left gives 0.99 + 0.5 = 1.49, column 1.
    int column = static_cast<int>((x - bx) / (bw / static_cast<float>(side)) + 0.5f);
    int rowFromTop = static_cast<int>((y - by) / (bh / static_cast<float>(side)) + 0.5f);
    // Cells are numbered from the bottom row up while the screen's rows run down, so the row is
    // turned over: on a side of 3 the top left cell is 0 + (3 - 1 - 0) * 3 = 6.
    cells[static_cast<size_t>(column + (side - 1 - rowFromTop) * side)] = home;
  }
  return cells;
}

// Starts the puzzle from the title and waits for the shuffled board.
void StartBoard(AutomationClient& app) {
  app.Send("step 30");
  app.Send("tap SceneTitle/TapToStart");
  // Polls every 10 steps, at most 20 times, so a board that does not appear ends the wait after
  // 200 steps.
  for (int i = 0; i < 20 && Field(app.Send("active GameStartEffect"), "active") != "true"; ++i) app.Send("step 10");
  ASSERT_EQ(Field(app.Send("active GameStartEffect"), "active"), "true");
}

// Plays the solution tap by tap; the number of moves.
size_t PlaySolution(AutomationClient& app, int side) {
  // The board is read once and the moves name pieces, not cells. The list stays right just as long
  // as every tap moves its piece, since a lost tap would leave the rest planned for another board.
  std::vector<int> moves = testing_support::SolveSlide(ReadBoard(app, side), side);
  for (int home : moves) {
    app.Send("tap HitObjArea/PazzlePiece" + std::to_string(home));
    app.Send("step 16");
  }
  app.Send("step 2");
  return moves.size();
}

TEST(PuzzleRoundTest, APlayerSolvesTheShuffledPictureAndGetsTheClearBanner) {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("numbrook-puzzle-e2e-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  ::setenv("XDG_DATA_HOME", dir.c_str(), 1);
  {
    AutomationClient app({"--game", "puzzle", "--prefs", (dir / "settings").string(), "--seed", "3"});
    StartBoard(app);
    EXPECT_EQ(Field(app.Send("active ClearObj"), "active"), "false");
    const size_t moves = PlaySolution(app, 3);
    ASSERT_GT(moves, 0u) << "a shuffled board is not solved yet";
    EXPECT_EQ(Field(app.Send("active ClearObj"), "active"), "true");
    // The game's own count must agree with the solver's, so a tap that was ignored or counted
    // twice shows here.
    EXPECT_EQ(Field(app.Send("text MoveCount"), "text"), std::to_string(moves));
    app.Send("screenshot " + (dir / "clear.png").string());
    EXPECT_TRUE(std::filesystem::exists(dir / "clear.png"));
    app.Send("quit");
    EXPECT_EQ(app.Finish(), 0);
    const std::string history = testing_support::HistoryJson();
    // Searching backwards from position 0 can match at the very start alone, so this asks whether
    // the history begins with the text.
    EXPECT_EQ(history.rfind(R"({"game":"puzzle","mode":"NORMAL","score":)" + std::to_string(moves) + ",", 0), 0u)
        << "the moves; " << history;
    // One line break means one round kept: the solved puzzle was stored, and stored once.
    EXPECT_EQ(std::count(history.begin(), history.end(), '\n'), 1) << history;
  }
  std::filesystem::remove_all(dir);
}

// --puzzle-size picks the board; the round goes to the history under its size, and the peek, held by the
// pointer, shows the whole picture.
TEST(PuzzleRoundTest, TheCommandLinesSizeIsPlayedPeekedAtAndKeptUnderItsSize) {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("numbrook-puzzle-size-e2e-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  ::setenv("XDG_DATA_HOME", dir.c_str(), 1);
  {
    AutomationClient app(
        {"--game", "puzzle", "--puzzle-size", "4", "--prefs", (dir / "settings").string(), "--seed", "5"});
    StartBoard(app);
    const std::vector<int> cells = ReadBoard(app, 4);
    EXPECT_EQ(std::count(cells.begin(), cells.end(), -1), 1) << "fifteen pieces in sixteen cells";
    // Pieces are numbered from 0, so a board of 4 by 4 ends at 15 and a piece 16 would mean a
    // larger one.
    EXPECT_NE(Field(app.Send("info HitObjArea/PazzlePiece16"), "ok"), "true");
    const std::string peek = app.Send("info PeekButton");
    float x = 0, y = 0, w = 0, h = 0;
    std::sscanf(peek.c_str() + peek.find("\"rect\":[") + 8, "%f,%f,%f,%f", &x, &y, &w, &h);
    const std::string centre = std::to_string(x + w / 2) + " " + std::to_string(y + h / 2);
    // Press and release are sent apart, with steps between them, so that the picture can be
    // checked while the pointer is still down.
    app.Send("press " + centre);
    app.Send("step 5");
    EXPECT_EQ(Field(app.Send("active PeekPicture"), "active"), "true");
    app.Send("release " + centre);
    app.Send("step 2");
    EXPECT_EQ(Field(app.Send("active PeekPicture"), "active"), "false");

    const size_t moves = PlaySolution(app, 4);
    ASSERT_GT(moves, 0u);
    EXPECT_EQ(Field(app.Send("active ClearObj"), "active"), "true");
    app.Send("quit");
    EXPECT_EQ(app.Finish(), 0);
    const std::string history = testing_support::HistoryJson();
    EXPECT_EQ(history.rfind(R"({"game":"puzzle","mode":"4x4","score":)" + std::to_string(moves) + ",", 0), 0u)
        << history;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
