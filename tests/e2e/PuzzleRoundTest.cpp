#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "e2e/AutomationClient.h"
#include "e2e/ScoreFile.h"
#include "support/SlideSolver.h"

namespace {

using testing_support::AutomationClient;
using testing_support::Field;

// The board as the player sees it: which piece sits in which cell, read from the pieces' rectangles.
std::array<int, 9> ReadBoard(AutomationClient& app) {
  float bx = 0, by = 0, bw = 0, bh = 0;
  std::string area = app.Send("info QuestionViewArea");
  std::sscanf(area.c_str() + area.find("\"rect\":[") + 8, "%f,%f,%f,%f", &bx, &by, &bw, &bh);
  std::array<int, 9> cells;
  cells.fill(-1);
  for (int home = 0; home < 9; ++home) {
    std::string piece = app.Send("info HitObjArea/PazzlePiece" + std::to_string(home));
    if (Field(piece, "ok") != "true") continue;  // the piece taken off
    float x = 0, y = 0;
    std::sscanf(piece.c_str() + piece.find("\"rect\":[") + 8, "%f,%f", &x, &y);
    int column = static_cast<int>((x - bx) / (bw / 3) + 0.5f);
    int rowFromTop = static_cast<int>((y - by) / (bh / 3) + 0.5f);
    cells[static_cast<size_t>(column + (2 - rowFromTop) * 3)] = home;
  }
  return cells;
}

TEST(PuzzleRoundTest, APlayerSolvesTheShuffledPictureAndGetsTheClearBanner) {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("numbrook-puzzle-e2e-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  ::setenv("XDG_DATA_HOME", dir.c_str(), 1);
  {
    AutomationClient app({"--game", "puzzle", "--prefs", (dir / "settings").string(), "--seed", "3"});
    app.Send("step 30");
    app.Send("tap SceneTitle/TapToStart");
    for (int i = 0; i < 20 && Field(app.Send("active GameStartEffect"), "active") != "true"; ++i) app.Send("step 10");
    ASSERT_EQ(Field(app.Send("active GameStartEffect"), "active"), "true");
    std::array<int, 9> board = ReadBoard(app);
    std::vector<int> moves = testing_support::SolveSlide(board);
    ASSERT_FALSE(moves.empty()) << "a shuffled board is not solved yet";
    EXPECT_EQ(Field(app.Send("active ClearObj"), "active"), "false");
    for (int home : moves) {
      app.Send("tap HitObjArea/PazzlePiece" + std::to_string(home));
      app.Send("step 16");
    }
    app.Send("step 2");
    EXPECT_EQ(Field(app.Send("active ClearObj"), "active"), "true");
    EXPECT_EQ(Field(app.Send("text MoveCount"), "text"), std::to_string(moves.size()));
    app.Send("screenshot " + (dir / "clear.png").string());
    EXPECT_TRUE(std::filesystem::exists(dir / "clear.png"));
    app.Send("quit");
    EXPECT_EQ(app.Finish(), 0);
    const std::string history = testing_support::HistoryJson();
    EXPECT_EQ(history.rfind(R"({"game":"puzzle","mode":"NORMAL","score":)" + std::to_string(moves.size()) + ",", 0), 0u)
        << "the moves; " << history;
    EXPECT_EQ(std::count(history.begin(), history.end(), '\n'), 1) << history;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
