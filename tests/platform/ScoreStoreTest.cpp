#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/games/ScoreStore.h"
#include "support/EngineFixture.h"

namespace {

using platform::ScoreStore;

class ScoreStoreTest : public testing_support::EngineFixture {
 protected:
  std::string Path() const { return (dir / "data" / "scores.db").string(); }
};

TEST_F(ScoreStoreTest, KeepsTheBestScoresOfEachBoardAcrossReopening) {
  {
    ScoreStore store(Path());
    ASSERT_TRUE(store.IsOpen());
    for (int score : {5, 40, 12, 40, 3, 27, 8}) EXPECT_TRUE(store.Add("b", score, "day " + std::to_string(score)));
    EXPECT_TRUE(store.Add("a", 1, "first"));
    EXPECT_TRUE(store.Add("it's; DROP TABLE scores; --", 2, "quoted"));
  }
  ScoreStore store(Path());
  auto best = store.Best(3);
  ASSERT_EQ(best.size(), 5u);
  EXPECT_EQ(best[0].board, "a");
  EXPECT_EQ(best[1].board, "b");
  EXPECT_EQ(best[1].score, 40);
  EXPECT_EQ(best[2].score, 40);
  EXPECT_EQ(best[3].score, 27);
  EXPECT_EQ(best[3].sentAt, "day 27");
  EXPECT_EQ(best[4].board, "it's; DROP TABLE scores; --");
}

TEST_F(ScoreStoreTest, ADamagedFileIsMovedAsideAndAFreshOneStarted) {
  std::filesystem::create_directories(dir / "data");
  std::ofstream(Path()) << "this is not a database, only some text that happens to be here";
  ScoreStore store(Path());
  EXPECT_TRUE(store.IsOpen());
  EXPECT_TRUE(std::filesystem::exists(Path() + ".corrupt"));
  EXPECT_TRUE(std::any_of(logLines.begin(), logLines.end(), [](auto& l) {
    return l.level == engine::LogLevel::Warning && l.text.find("moved it aside") != std::string::npos;
  }));
  EXPECT_TRUE(store.Add("b", 9, "now"));
  EXPECT_EQ(store.Best(5).size(), 1u);
}

TEST_F(ScoreStoreTest, TheDefaultPathFollowsTheDataFolder) {
  const char* saved = std::getenv("XDG_DATA_HOME");
  std::string keep = saved ? saved : "";
  ::setenv("XDG_DATA_HOME", "/data/home", 1);
  EXPECT_EQ(ScoreStore::DefaultPath(), "/data/home/numbrook/scores.db");
  ::setenv("XDG_DATA_HOME", "", 1);
  EXPECT_EQ(ScoreStore::DefaultPath(), std::string(std::getenv("HOME")) + "/.local/share/numbrook/scores.db");
  if (saved)
    ::setenv("XDG_DATA_HOME", keep.c_str(), 1);
  else
    ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
