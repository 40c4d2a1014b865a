#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>

#include "e2e/AutomationClient.h"
#include "e2e/ScoreFile.h"

namespace {

using testing_support::Active;
using testing_support::AutomationClient;
using testing_support::Field;
using testing_support::StoredRounds;
using testing_support::StoredScores;
using testing_support::WaitFor;

// How many rounds the playing copy plays; NUMBROOK_SOAK_ROUNDS asks for a longer run.
int Rounds() {
  const char* asked = std::getenv("NUMBROOK_SOAK_ROUNDS");
  return asked && std::atoi(asked) > 0 ? std::atoi(asked) : 300;
}

std::string Slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

int ErrorLines(AutomationClient& app) {
  std::string lines = app.Send("log");
  int n = 0;
  for (size_t at = lines.find("\"level\":\"error\""); at != std::string::npos;
       at = lines.find("\"level\":\"error\"", at + 1))
    ++n;
  return n;
}

// Copies of the game on one settings file and one score database: two play quiz rounds side by side, the
// third keeps opening the leaderboard and switching the effects. No score, no round of the play history, no
// setting and no save may be lost.
class TwoCopiesTest : public ::testing::Test {
 protected:
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("numbrook-two-copies-" + std::to_string(getpid()));
  std::string prefs = (dir / "settings").string();
  void SetUp() override {
    std::filesystem::create_directories(dir);
    ::setenv("XDG_DATA_HOME", dir.c_str(), 1);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Rounds of one-second frames, each ended by the retry button, or (`viaSettings`) every fifth by a trip to
  // the settings to flip the music switch and back through the title; returns the rounds that ended.
  int PlayRounds(AutomationClient& player, int rounds, bool viaSettings) {
    player.Send("step 30");
    player.Send("tap SceneTitle/TapToStart");
    int played = 0;
    for (int round = 0; round < rounds; ++round) {
      if (!WaitFor(player, "SceneResult", 40, 5)) break;
      ++played;
      player.Send("step 2");  // the result view takes no taps in its first second
      if (viaSettings && round % 5 == 4 ? !ViaSettings(player) : Field(player.Send("tap RetryButton"), "ok") != "true")
        break;
      player.Send("step 1");
      errors += ErrorLines(player);
    }
    return played;
  }

  bool ViaSettings(AutomationClient& player) {
    player.Send("tap UIFotter/Buttons3");
    if (!WaitFor(player, "SceneConfig", 20, 5)) return false;
    FlipAndCheck(player, "Bgm", "KEY_BGM_ON");
    player.Send("tap UIFotter/Buttons0");
    if (!WaitFor(player, "SceneTitle/TapToStart", 20, 5)) return false;
    player.Send("step 30");
    return Field(player.Send("tap SceneTitle/TapToStart"), "ok") == "true";
  }

  // Flips a settings switch, which must be on disk at once whatever the other copy saved meanwhile.
  void FlipAndCheck(AutomationClient& app, const std::string& name, const std::string& key) {
    app.Send("tap SceneConfig/" + name);
    app.Send("step 2");
    const bool on = Field(app.Send("info SceneConfig/" + name), "on") == "true";
    lostSettings += Slurp(prefs).find(key + " bool " + (on ? "true" : "false")) == std::string::npos;
    last[key] = on;
    ++toggles;
  }

  // Opens and closes the leaderboard and flips the effects switch until told to stop.
  void BrowseAndToggle(AutomationClient& browser, const std::atomic<bool>& stop) {
    browser.Send("step 30");
    browser.Send("tap UIFotter/Buttons3");
    if (!WaitFor(browser, "SceneConfig", 20, 5)) return;
    while (!stop) {
      browser.Send("tap UIFotter/Buttons2");
      browser.Send("step 40");
      if (Active(browser, "Leaderboard")) {
        ++leaderboards;
        browser.Send("tap LeaderboardClose");
      }
      browser.Send("step 2");
      FlipAndCheck(browser, "Se", "KEY_SE_ON");
      errors += ErrorLines(browser);
    }
  }

  std::atomic<int> errors{0}, lostSettings{0}, toggles{0}, leaderboards{0};
  // Each copy flips a switch of its own, so each entry has one writer thread; both are there from the start.
  std::map<std::string, bool> last{{"KEY_BGM_ON", true}, {"KEY_SE_ON", true}};
};

TEST_F(TwoCopiesTest, PlayingAndBrowsingSideBySideLoseNoScoreNoRoundAndNoSetting) {
  const int rounds = Rounds();
  AutomationClient player({"--prefs", prefs, "--seed", "11", "--dt", "1"});
  AutomationClient second({"--prefs", prefs, "--seed", "13", "--dt", "1"});
  AutomationClient browser({"--prefs", prefs, "--seed", "12"});
  std::atomic<bool> stop{false};
  std::thread browsing([&] { BrowseAndToggle(browser, stop); });
  int secondPlayed = 0;
  std::thread playing([&] { secondPlayed = PlayRounds(second, rounds, false); });
  const int played = PlayRounds(player, rounds, true);
  playing.join();
  stop = true;
  browsing.join();
  for (AutomationClient* copy : {&player, &second, &browser}) {
    EXPECT_EQ(copy->Send("quit"), R"({"ok":true})");
    EXPECT_EQ(copy->Finish(), 0);
  }

  EXPECT_EQ(played, rounds);
  EXPECT_EQ(secondPlayed, rounds);
  const std::string scores = (dir / "numbrook" / "scores.db").string();
  EXPECT_EQ(StoredScores(scores), played + secondPlayed);
  EXPECT_EQ(StoredRounds(scores, "quiz"), played + secondPlayed);
  EXPECT_GT(leaderboards, 0);
  EXPECT_GT(toggles, 0);
  EXPECT_EQ(lostSettings, 0) << "of " << toggles << " switches";
  const std::string stored = Slurp(prefs);
  for (auto& [key, on] : last)
    EXPECT_NE(stored.find(key + " bool " + (on ? "true" : "false")), std::string::npos) << key << " in\n" << stored;
  EXPECT_EQ(errors, 0);
  EXPECT_FALSE(std::filesystem::exists(dir / "numbrook" / "scores.db.corrupt"));
  std::cout << "rounds " << played << ", switches " << toggles << ", leaderboards " << leaderboards << "\n" << stored;
}

}  // namespace
