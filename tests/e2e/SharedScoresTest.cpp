#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "e2e/AutomationClient.h"
#include "support/PgServer.h"
#include "support/ScratchDir.h"

namespace {

using testing_support::Active;
using testing_support::AutomationClient;
using testing_support::Field;
using testing_support::WaitFor;
using Clock = std::chrono::steady_clock;

// How many times `part` appears in the log lines since the last look.
int Logged(AutomationClient& app, const std::string& part) {
  const std::string lines = app.Send("log");
  int n = 0;
  for (auto at = lines.find(part); at != std::string::npos; at = lines.find(part, at + 1)) ++n;
  return n;
}

// Copies of the game on machines of their own (a data folder and settings each), all keeping their scores on
// one PostgreSQL server of the test's.
class SharedScoresTest : public ::testing::Test {
 protected:
  testing_support::PgServer server;
  testing_support::ScratchDir dir{"shared"};

  std::unique_ptr<AutomationClient> Copy(int machine) {
    const auto home = dir.path() / ("machine" + std::to_string(machine));
    std::filesystem::create_directories(home);
    ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    std::ofstream(home / "settings") << "KEY_PLAYER_NAME string \"pupil" << machine << "\"\n";
    return std::make_unique<AutomationClient>(
        std::vector<std::string>{"--prefs", (home / "settings").string(), "--seed", std::to_string(machine + 1), "--dt",
                                 "1", "--scores", server.Url()},
        (home / "stderr").string());
  }
  // Quiz rounds of one-second frames, from the title or the last round's result, each played to its result.
  static int Play(AutomationClient& app, int rounds) {
    if (Active(app, "SceneResult")) {
      app.Send("tap RetryButton");
      app.Send("step 1");
    } else {
      app.Send("step 30");
      app.Send("tap SceneTitle/TapToStart");
    }
    int played = 0;
    for (int round = 0; round < rounds; ++round) {
      if (!WaitFor(app, "SceneResult", 40, 5)) break;
      ++played;
      app.Send("step 2");  // the result view takes no taps in its first second
      if (round + 1 == rounds) break;
      if (Field(app.Send("tap RetryButton"), "ok") != "true") break;
      app.Send("step 1");
    }
    return played;
  }
  // Steps until the server holds `rows` scores and as many rounds; false after `seconds`.
  bool ServerHas(std::vector<std::unique_ptr<AutomationClient>>& copies, long long rows, double seconds) {
    const auto giveUp = Clock::now() + std::chrono::duration<double>(seconds);
    auto all = [&] { return server.Count("scores") == rows && server.Count("rounds") == rows; };
    while (!all() && Clock::now() < giveUp) {
      for (auto& copy : copies) copy->Send("step 1");
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return all();
  }
  // The leaderboard, opened from a result, once a full board has come from the server (a board read before
  // the last scores arrived may show first).
  static std::string Leaderboard(AutomationClient& app, int rows) {
    app.Send("tap UIFotter/Buttons2");
    std::string list;
    for (const auto giveUp = Clock::now() + std::chrono::seconds(20); Rows(list) < rows && Clock::now() < giveUp;) {
      app.Send("step 1");
      list = Field(app.Send("text Leaderboard/Scores"), "text");
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return list;
  }
  static int Rows(const std::string& list) {
    int rows = 0;
    for (auto at = list.find("\\n"); at != std::string::npos; at = list.find("\\n", at + 1)) ++rows;
    return rows;
  }
};

TEST_F(SharedScoresTest, FiftyCopiesSendingAtOnceLoseNoScoreStoreNoneTwiceAndShowOneLeaderboard) {
  constexpr int kCopies = 50, kRounds = 2;
  std::vector<std::unique_ptr<AutomationClient>> copies;
  for (int i = 0; i < kCopies; ++i) copies.push_back(Copy(i));
  std::vector<int> played(kCopies, 0);
  std::vector<std::thread> playing;
  for (int i = 0; i < kCopies; ++i) playing.emplace_back([&, i] { played[i] = Play(*copies[i], kRounds); });
  for (auto& thread : playing) thread.join();
  for (int i = 0; i < kCopies; ++i) ASSERT_EQ(played[i], kRounds) << "copy " << i;

  ASSERT_TRUE(ServerHas(copies, kCopies * kRounds, 60)) << server.Count("scores") << " scores";
  EXPECT_EQ(server.Count("rounds"), kCopies * kRounds);
  EXPECT_EQ(server.Admin("SELECT count(DISTINCT machine) FROM scores"), std::to_string(kCopies));
  EXPECT_EQ(server.Admin("SELECT count(DISTINCT player) FROM scores"), std::to_string(kCopies));
  std::vector<std::string> boards;
  for (auto& copy : copies) boards.push_back(Leaderboard(*copy, 5));
  EXPECT_NE(boards.front().find("pupil"), std::string::npos) << boards.front();
  for (int i = 1; i < kCopies; ++i) EXPECT_EQ(boards[i], boards.front()) << "copy " << i;
  for (auto& copy : copies) {
    EXPECT_EQ(copy->Send("quit"), R"({"ok":true})");
    EXPECT_EQ(copy->Finish(), 0);
  }
}

TEST_F(SharedScoresTest, AServerStoppedForHalfAMinuteDuringPlayGetsEveryRoundOnceBack) {
  std::vector<std::unique_ptr<AutomationClient>> copies;
  copies.push_back(Copy(0));
  AutomationClient& app = *copies.front();
  ASSERT_EQ(Play(app, 1), 1);
  ASSERT_TRUE(ServerHas(copies, 1, 20));
  Logged(app, "");  // only what follows counts

  server.Stop();
  int played = 1, lost = 0;
  for (const auto back = Clock::now() + std::chrono::seconds(30); Clock::now() < back;) {
    played += Play(app, 1);
    lost += Logged(app, "cannot be reached");
  }
  EXPECT_GT(played, 2);
  EXPECT_EQ(lost, 1);
  // The notice has gone by now (2.5 s are three steps here); its label keeps the text it showed last.
  EXPECT_EQ(Field(app.Send("text NoticePanel/NoticeText"), "text"), "No score server: scores wait on this machine");

  server.Start();
  ASSERT_TRUE(ServerHas(copies, played, 30)) << server.Count("scores") << " of " << played;
  EXPECT_EQ(server.Count("rounds"), played);
  EXPECT_EQ(Logged(app, "is reached"), 1);
  EXPECT_EQ(Field(app.Send("text NoticePanel/NoticeText"), "text"), "Score server back: the waiting scores are sent");
  EXPECT_EQ(app.Send("quit"), R"({"ok":true})");
  EXPECT_EQ(app.Finish(), 0);
}

}  // namespace
