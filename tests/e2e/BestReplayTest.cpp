/*
 * Plays rounds in one numbrook process, watches the kept replay in a later one, and compares the
 * play lines that both wrote to their logs. The processes share only files under a scratch folder:
 * the settings, the score database and the replays. A watching test first plays a round to its
 * end, then opens the statistics page that offers the replay and starts it there. The tests count
 * on a log answer holding only what was logged since the last one, so an extra or dropped log call
 * changes what they compare.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/AutomationClient.h"
#include "e2e/ScoreFile.h"
#include "engine/replay/RecordingCodec.h"

namespace {

using testing_support::Active;
using testing_support::AutomationClient;
using testing_support::Field;
using testing_support::WaitFor;

// The best round of a game kept as a replay, then watched from the statistics screen of a later run.
class BestReplayTest : public ::testing::Test {
 protected:
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("numbrook-bestreplay-e2e-" + std::to_string(getpid()));
  std::string prefs = (dir / "settings").string();
  std::filesystem::path database = dir / "numbrook" / "scores.db";
  std::filesystem::path replays = dir / "numbrook" / "replays";

  // AutomationClient hands its own environment to the program, so this must run before a client is
  // made; the variable is what puts the program's data under `dir`.
  void SetUp() override {
    std::filesystem::create_directories(dir);
    ::setenv("XDG_DATA_HOME", dir.c_str(), 1);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // The lines of a log answer that tell the play: the deal, each question, the round's outcome.
  static std::vector<std::string> PlayLines(const std::string& logAnswer) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; (at = logAnswer.find("\"text\":\"", at)) != std::string::npos;) {
      at += 8;
      const std::string text = logAnswer.substr(at, logAnswer.find('"', at) - at);
      if (text.starts_with("deal:") || text.starts_with("exp:") || text.starts_with("round:")) lines.push_back(text);
    }
    return lines;
  }
  static std::vector<int> Deal(const std::string& line) {
    // Skips the five characters of "deal:"; "deal: 3 1 3 1" gives {3, 1, 3, 1}, where the index is
    // the card's number on the board.
    std::istringstream in(line.substr(5));
    std::vector<int> types;
    for (int type; in >> type;) types.push_back(type);
    return types;
  }
  std::string Read(const std::filesystem::path& path) const {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::vector<std::filesystem::path> Kept() const {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // The error code keeps a missing folder from throwing: it reads as an empty list. The order of
    // the entries is not fixed, so callers check for exactly one before they take the front.
    for (const auto& entry : std::filesystem::directory_iterator(replays, ec)) files.push_back(entry.path());
    return files;
  }

  // One match on the easy board, every pair found: the result's score and the round's play lines. `misses`
  // turns a wrong pair first, for a lower score.
  std::pair<std::string, std::vector<std::string>> PlayCards(int misses) {
    AutomationClient app({"--game", "cards", "--prefs", prefs, "--seed", "7"});
    // The title's start leads straight into a round, so that round is left through the exit
    // question to reach the mode screen, where the easy board and one match are chosen.
    app.Send("step 30");
    app.Send("tap SceneTitle/TapToStart");
    EXPECT_TRUE(WaitFor(app, "SceneGame", 40));
    app.Send("step 60");
    app.Send("tap BackButton");
    app.Send("step 30");
    app.Send("tap Dialog/ButtonYES");
    EXPECT_TRUE(WaitFor(app, "SceneSelect", 40));
    app.Send("step 30");
    app.Send("tap SceneSelect/Difficulty/Buttons0");
    app.Send("tap SceneSelect/GameMode/Buttons0");
    app.Send("step 2");
    // Takes away the lines of the abandoned round, so that the next log answer begins with the new
    // one.
    app.Send("log");
    app.Send("tap GameStartButton");
    EXPECT_TRUE(WaitFor(app, "SceneGame/Cards15", 40));
    const std::string log = app.Send("log");
    const auto lines = PlayLines(log);
    const std::vector<int> deal = lines.empty() ? std::vector<int>{} : Deal(lines.back());
    // Card numbers grouped by type: the deal 3 1 3 1 gives 1 → {1, 3} and 3 → {0, 2}. An empty
    // deal leaves the map empty, and no card is tapped.
    std::map<int, std::vector<int>> byType;
    for (int i = 0; i < static_cast<int>(deal.size()); ++i) byType[deal[static_cast<size_t>(i)]].push_back(i);
    auto pair = [&](int first, int second, int wait) {
      app.Send("tap Cards" + std::to_string(first));
      app.Send("step 2");
      app.Send("tap Cards" + std::to_string(second));
      app.Send("step " + std::to_string(wait));
    };
    // Misses are made only after the first pair. They turn the first cards of the second and third
    // types, which are still unpaired then, so a round with misses needs at least three types.
    bool first = true;
    for (auto& [type, cards] : byType) {
      pair(cards[0], cards[1], 40);
      // A miss after the first pair breaks the chain.
      for (int miss = 0; first && miss < misses; ++miss)
        pair(std::next(byType.begin())->second[0], std::next(byType.begin(), 2)->second[0], 60);
      first = false;
    }
    EXPECT_TRUE(WaitFor(app, "CardsResult", 40));
    app.Send("step 30");
    const std::string score = Field(app.Send("text CardsResult/ResultScore"), "text");
    std::vector<std::string> round(lines.end() - (lines.empty() ? 0 : 1), lines.end());
    for (const std::string& line : PlayLines(app.Send("log"))) round.push_back(line);
    EXPECT_EQ(app.Send("quit"), R"({"ok":true})");
    // The client's destructor waits for the process to end, so its replay and scores are on disk
    // when the caller looks.
    return {score, round};
  }

  // A later run on the statistics screen at the page that offers the replay; false when none does.
  static bool OpenWatchPage(AutomationClient& app) {
    app.Send("step 60");
    app.Send("key S");
    app.Send("step 5");
    for (int page = 0; page < 8 && !Active(app, "SceneStats/WatchButton"); ++page) {
      app.Send("tap StatsNext");
      app.Send("step 2");
    }
    return Active(app, "SceneStats/WatchButton");
  }
};

TEST_F(BestReplayTest, TheBestRoundIsKeptAndALowerOneDoesNotReplaceIt) {
  const auto [best, bestLines] = PlayCards(0);
  ASSERT_EQ(Kept().size(), 1u);
  const std::filesystem::path file = Kept().front();
  EXPECT_EQ(file.filename().string().substr(0, 6), "cards.") << file;
  const std::string kept = Read(file);
  const auto decoded = engine::RecordingCodec::Decode(kept);
  ASSERT_TRUE(decoded.recording) << decoded.problem;
  ASSERT_TRUE(decoded.recording->header.round);
  EXPECT_EQ(decoded.recording->header.round->game, "cards");
  EXPECT_LT(kept.size(), 8000u) << "a short round is a few kilobytes";

  const auto [lower, lowerLines] = PlayCards(2);
  EXPECT_LT(std::stol(lower), std::stol(best)) << "two misses cost points";
  EXPECT_EQ(Read(file), kept) << "the lower round leaves the best's replay alone";
}

TEST_F(BestReplayTest, WatchingPlaysTheRoundsOwnLinesPausesLeavesAndStoresNothing) {
  const auto [best, lines] = PlayCards(0);
  ASSERT_FALSE(lines.empty());
  // Taken after the round is stored and before the watching run starts, so a difference at the end
  // comes from watching.
  const long long scores = testing_support::StoredScores(database.string());
  const std::string history = testing_support::HistoryJson();
  const std::string settingsBefore = Read(prefs);

  // Another game and seed than the recorded round, so the cards are expected to match only because
  // they come from the replay.
  AutomationClient app({"--game", "quiz", "--prefs", prefs, "--seed", "99"});
  ASSERT_TRUE(OpenWatchPage(app));
  app.Send("log");
  app.Send("tap SceneStats/WatchButton");
  ASSERT_TRUE(WaitFor(app, "SceneGame/Cards15", 40));
  EXPECT_TRUE(Active(app, "ReplayWatch/ReplayBar"));
  std::vector<std::string> watched = PlayLines(app.Send("log"));
  EXPECT_EQ(watched, std::vector<std::string>(lines.begin(), lines.begin() + 1)) << "the round's own cards";

  // Paused, the round stands still; the player's taps do not reach it.
  app.Send("key P");
  app.Send("step 2");
  const std::string clock = Field(app.Send("text TimeCount"), "text");
  app.Send("tap Cards0");
  app.Send("step 120");
  EXPECT_EQ(Field(app.Send("text TimeCount"), "text"), clock);
  EXPECT_TRUE(Active(app, "ReplayWatch/ReplayNotice"));
  app.Send("key P");
  app.Send("step 30");
  EXPECT_NE(Field(app.Send("text TimeCount"), "text"), clock);

  // Played to its end: the round's own score, then back to the statistics.
  ASSERT_TRUE(WaitFor(app, "CardsResult", 200)) << app.Send("text ReplayWatch/ReplayNotice/Text") << app.Send("log");
  app.Send("step 30");
  for (const std::string& line : PlayLines(app.Send("log"))) watched.push_back(line);
  EXPECT_EQ(watched, lines) << "the round's own outcome, to the second";
  EXPECT_EQ(Field(app.Send("text CardsResult/ResultScore"), "text"), best);
  EXPECT_TRUE(WaitFor(app, "SceneStats/WatchButton", 40));
  EXPECT_FALSE(Active(app, "ReplayWatch/ReplayBar"));

  // Again, left with Escape half way.
  app.Send("tap SceneStats/WatchButton");
  ASSERT_TRUE(WaitFor(app, "SceneGame/Cards15", 40));
  app.Send("step 60");
  app.Send("key Escape");
  EXPECT_TRUE(WaitFor(app, "SceneStats/WatchButton", 20));
  EXPECT_FALSE(Active(app, "Dialog/Window")) << "Escape leaves the replay, not the round's exit question";
  EXPECT_EQ(app.Send("quit"), R"({"ok":true})");

  EXPECT_EQ(testing_support::StoredScores(database.string()), scores);
  EXPECT_EQ(testing_support::HistoryJson(), history);
  EXPECT_EQ(Read(prefs), settingsBefore);
}

TEST_F(BestReplayTest, AReplayThatNoLongerMatchesStopsWithItsNoticeAndADamagedOneIsNotOffered) {
  PlayCards(0);
  ASSERT_EQ(Kept().size(), 1u);
  const std::filesystem::path file = Kept().front();
  auto decoded = engine::RecordingCodec::Decode(Read(file));
  ASSERT_TRUE(decoded.recording);
  // The round's generator elsewhere: another deal than the one recorded.
  decoded.recording->header.round->random[0] ^= 0x5a5a5a5au;
  // Encoded anew, the file still decodes and its page is still offered, so the mismatch shows only
  // during play. The temporary stream closes at the end of the statement, before the program
  // starts.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << engine::RecordingCodec::Encode(*decoded.recording);
  {
    AutomationClient app({"--prefs", prefs, "--seed", "3"});
    ASSERT_TRUE(OpenWatchPage(app));
    app.Send("log");
    app.Send("tap SceneStats/WatchButton");
    ASSERT_TRUE(WaitFor(app, "ReplayWatch/ReplayNotice", 100));
    EXPECT_NE(Field(app.Send("text ReplayWatch/ReplayNotice/Text"), "text").find("step"), std::string::npos);
    const std::string log = app.Send("log");
    EXPECT_NE(log.find("stopped matching the game at step"), std::string::npos) << log;
    app.Send("key Escape");
    EXPECT_TRUE(WaitFor(app, "SceneStats/WatchButton", 20));
    app.Send("quit");
  }
  const std::string whole = Read(file);
  // Half a file must fail earlier than the altered one above: the search goes through its eight
  // pages in vain, and the log says why.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << whole.substr(0, whole.size() / 2);
  AutomationClient app({"--prefs", prefs, "--seed", "3"});
  EXPECT_FALSE(OpenWatchPage(app)) << "a damaged replay is not offered";
  const std::string log = app.Send("log");
  EXPECT_NE(log.find("ignored the replay"), std::string::npos) << log;
  app.Send("quit");
}

// Begun from the title's start, which comes at another point of its step than the watch button's tap.
TEST_F(BestReplayTest, AQuizRoundFromTheTitleReplaysToItsOwnLastLine) {
  std::vector<std::string> lines;
  {
    AutomationClient app({"--prefs", prefs, "--seed", "5"});
    app.Send("step 30");
    app.Send("tap SceneTitle/TapToStart");
    const char* const buttons[] = {"ButtonPlus", "ButtonMinus", "ButtonMul", "ButtonDiv"};
    for (int guard = 0; guard < 200 && !Active(app, "SceneResult"); ++guard) {
      const std::string log = app.Send("log");
      for (const std::string& line : PlayLines(log)) lines.push_back(line);
      // The newest question. The pattern skips its first number without counting it, so a result
      // of 1 means that the operator was read.
      const std::size_t at = log.rfind("\"exp:");
      char op = 0;
      if (at != std::string::npos && std::sscanf(log.c_str() + at, "\"exp:%*d %c", &op) == 1 &&
          Active(app, "QuestionRootObj"))
        app.Send(std::string("tap ") + buttons[std::string("+-*/").find(op)]);
      app.Send("step 61");
    }
    app.Send("step 60");
    // The loop stops as soon as the result screen is up, so the last lines are still to be
    // fetched.
    for (const std::string& line : PlayLines(app.Send("log"))) lines.push_back(line);
    app.Send("quit");
  }
  ASSERT_GT(lines.size(), 40u);
  ASSERT_TRUE(lines.back().starts_with("round: quiz NORMAL")) << lines.back();

  AutomationClient app({"--game", "cards", "--prefs", prefs, "--seed", "8"});
  ASSERT_TRUE(OpenWatchPage(app));
  app.Send("log");
  app.Send("tap SceneStats/WatchButton");
  app.Send("step");
  ASSERT_TRUE(Active(app, "ReplayWatch/ReplayBar"));
  std::vector<std::string> watched;
  // Each turn reads the log after its steps, so lines written just before the bar goes away are
  // still collected. The replay has 80 × 100 = 8000 steps to finish. Reading every 100 steps
  // instead of every 61 does not matter, as the lines are joined before the comparison.
  for (int guard = 0; guard < 80 && Active(app, "ReplayWatch/ReplayBar"); ++guard) {
    app.Send("step 100");
    const std::string log = app.Send("log");
    EXPECT_EQ(log.find("stopped matching"), std::string::npos) << log;
    for (const std::string& line : PlayLines(log)) watched.push_back(line);
  }
  EXPECT_EQ(watched, lines);
  app.Send("quit");
}

}  // namespace
