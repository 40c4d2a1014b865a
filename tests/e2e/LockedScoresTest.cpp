#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "e2e/AutomationClient.h"
#include "e2e/ScoreFile.h"

namespace {

using testing_support::Active;
using testing_support::AutomationClient;
using testing_support::Field;
using testing_support::ScoreLock;
using testing_support::StoredScores;

// The game while another copy holds the score database: the test's own connection in an exclusive
// transaction, as long as it likes.
class LockedScoresTest : public ::testing::Test {
 protected:
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("numbrook-locked-e2e-" + std::to_string(getpid()));
  std::string prefs = (dir / "settings").string();
  std::string database = (dir / "numbrook" / "scores.db").string();
  void SetUp() override {
    std::filesystem::create_directories(dir / "numbrook");
    ::setenv("XDG_DATA_HOME", dir.c_str(), 1);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Steps one-second frames until `done`, giving the game's store real time between them (a lock wait is
  // counted in real seconds, and some twenty frames pass in the two it lasts: not enough to bring the
  // full-screen ad); false after 20 seconds.
  template <class Done>
  static bool StepUntil(AutomationClient& app, Done done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done() && std::chrono::steady_clock::now() < giveUp) {
      app.Send("step 1");
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return done();
  }
  // Plays a round to its result, past the result's first second, which takes no taps.
  static bool PlayRound(AutomationClient& app) {
    for (int i = 0; i < 70 && !Active(app, "SceneResult"); ++i) app.Send("step 1");
    const bool ended = Active(app, "SceneResult");
    app.Send("step 2");
    return ended;
  }
  static int Rows(AutomationClient& app) {
    const std::string list = Field(app.Send("text Leaderboard/Scores"), "text");
    int rows = 0;
    for (size_t at = list.find("\\n"); at != std::string::npos; at = list.find("\\n", at + 1)) ++rows;
    return rows;
  }
  AutomationClient Start() {
    AutomationClient app({"--prefs", prefs, "--seed", "5", "--dt", "1"});
    app.Send("step 30");
    app.Send("tap SceneTitle/TapToStart");
    return app;
  }
};

TEST_F(LockedScoresTest, ARoundEndsAndTheBoardOpensWhileAnotherCopyHoldsTheScores) {
  AutomationClient app = Start();
  ASSERT_TRUE(PlayRound(app));
  EXPECT_TRUE(Active(app, "SceneResult/NewBestLabel")) << "the first round is a best";
  app.Send("tap UIFotter/Buttons2");
  app.Send("step 1");
  EXPECT_EQ(Field(app.Send("text Leaderboard/Board"), "text"), "Quiz");
  EXPECT_EQ(Rows(app), 1);
  EXPECT_FALSE(Active(app, "Leaderboard/BusyNote"));
  app.Send("tap LeaderboardClose");
  app.Send("step 1");
  {
    ScoreLock other(database);
    ASSERT_TRUE(other.Held());
    EXPECT_EQ(Field(app.Send("tap RetryButton"), "ok"), "true");
    app.Send("step 2");
    ASSERT_FALSE(Active(app, "SceneResult"));
    ASSERT_TRUE(PlayRound(app)) << "the game goes on";
    // Not stored, so compared with the best this run heard of: the same score is no new best.
    EXPECT_FALSE(Active(app, "SceneResult/NewBestLabel"));
    app.Send("tap UIFotter/Buttons2");
    ASSERT_TRUE(StepUntil(app, [&] { return Active(app, "Leaderboard/BusyNote"); }));
    EXPECT_EQ(Rows(app), 1) << "what was read last";
    app.Send("tap LeaderboardClose");
    app.Send("step 1");
  }
  app.Send("tap UIFotter/Buttons2");  // the next look stores the round that waited
  ASSERT_TRUE(StepUntil(app, [&] { return Rows(app) == 2; }));
  EXPECT_FALSE(Active(app, "Leaderboard/BusyNote"));
  EXPECT_EQ(app.Send("quit"), R"({"ok":true})");
  EXPECT_EQ(app.Finish(), 0);
  EXPECT_EQ(StoredScores(database), 2);
}

TEST_F(LockedScoresTest, AScoreThatCouldNotBeStoredByTheExitMakesItsCodeOne) {
  ScoreLock other(database);
  ASSERT_TRUE(other.Held());
  AutomationClient app = Start();
  ASSERT_TRUE(PlayRound(app));
  EXPECT_EQ(app.Send("quit"), R"({"ok":true})");
  EXPECT_EQ(app.Finish(), 1);
  other.Release();
  EXPECT_EQ(StoredScores(database), 0);
}

}  // namespace
