#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/AutomationClient.h"
#include "e2e/ScoreFile.h"

namespace {

using testing_support::Active;
using testing_support::AutomationClient;
using testing_support::Field;
using testing_support::WaitFor;

// Plays the card game through the automation protocol, pairing the cards from the game's own deal line.
class CardsRoundTest : public ::testing::Test {
 protected:
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("numbrook-cards-e2e-" + std::to_string(getpid()));
  std::string prefs = (dir / "settings").string();
  void SetUp() override {
    std::filesystem::create_directories(dir);
    ::setenv("XDG_DATA_HOME", dir.c_str(), 1);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // The card types of the newest "deal:" line in a log answer, in card order.
  static std::vector<int> NewestDeal(const std::string& logAnswer) {
    const size_t at = logAnswer.rfind("\"deal:");
    if (at == std::string::npos) return {};
    std::istringstream in(logAnswer.substr(at + 6, logAnswer.find('"', at + 1) - at - 6));
    std::vector<int> types;
    for (int type; in >> type;) types.push_back(type);
    return types;
  }
};

TEST_F(CardsRoundTest, OneMatchFromModeSelectPlayedToTheFinish) {
  AutomationClient app({"--game", "cards", "--prefs", prefs, "--seed", "7"});
  app.Send("step 30");
  app.Send("tap SceneTitle/TapToStart");
  ASSERT_TRUE(WaitFor(app, "SceneGame"));

  // Out through the exit question to choose one match on the easy board.
  app.Send("step 60");
  ASSERT_EQ(Field(app.Send("tap BackButton"), "ok"), "true");
  app.Send("step 30");
  app.Send("tap Dialog/ButtonYES");
  ASSERT_TRUE(WaitFor(app, "SceneSelect"));
  app.Send("step 30");
  app.Send("tap SceneSelect/Difficulty/Buttons0");
  app.Send("tap SceneSelect/GameMode/Buttons0");
  app.Send("step 2");
  app.Send("log");
  app.Send("tap GameStartButton");
  ASSERT_TRUE(WaitFor(app, "SceneGame/Cards15"));

  const std::vector<int> deal = NewestDeal(app.Send("log"));
  ASSERT_EQ(deal.size(), 16u);
  std::map<int, std::vector<int>> byType;
  for (int i = 0; i < 16; ++i) byType[deal[static_cast<size_t>(i)]].push_back(i);
  ASSERT_EQ(byType.size(), 8u);
  for (auto& [type, cards] : byType) {
    ASSERT_EQ(cards.size(), 2u) << "type " << type;
    EXPECT_EQ(Field(app.Send("tap Cards" + std::to_string(cards[0])), "ok"), "true");
    app.Send("step 2");
    app.Send("tap Cards" + std::to_string(cards[1]));
    app.Send("step 40");
  }
  app.Send("step 120");
  EXPECT_TRUE(Active(app, "CardsResult"));
  EXPECT_TRUE(Active(app, "CardsResult/NewBestLabel")) << "the first round of a difficulty and mode is a best";
  EXPECT_EQ(Field(app.Send("text CardsResult/ResultScore"), "text"), "15800");
  EXPECT_FALSE(Active(app, "PauseButton"));
  EXPECT_FALSE(Active(app, "BackButton"));
  EXPECT_TRUE(Active(app, "UIFotter"));
  // Eight hits in a row: 100 for each, 500 more for every link of the chain (1 + ... + 7), and the easy
  // board's clear bonus of 1000.
  EXPECT_EQ(Field(app.Send("text ScoreCount"), "text"), "00015800");
  EXPECT_EQ(Field(app.Send("text ChainText"), "text"), "7Chain") << "eight hits in a row";
  app.Send("tap UIFotter/Buttons2");
  app.Send("step 2");
  // One entry on the board of the game, difficulty and mode played, stamped with the minute it was sent
  // ("YYYY-MM-DD HH:MM").
  EXPECT_EQ(Field(app.Send("text Leaderboard/Board"), "text"), "Cards  \u00b7  16P  \u00b7  1TIME");
  const std::string board = Field(app.Send("text Leaderboard/Scores"), "text");
  const std::string entry = R"( 1.     15800   )";
  EXPECT_EQ(board.substr(0, entry.size()), entry);
  EXPECT_EQ(board.size(), entry.size() + std::string("YYYY-MM-DD HH:MM\\n").size()) << board;
  EXPECT_EQ(Field(app.Send("screenshot " + (dir / "end.png").string()), "ok"), "true");
  EXPECT_EQ(app.Send("quit"), R"({"ok":true})");
  EXPECT_EQ(app.Finish(), 0);

  // The play history has both rounds: the one left by the exit question, and the one played to the end.
  const std::string history = testing_support::HistoryJson();
  std::istringstream lines(history);
  std::string left, played, more;
  std::getline(lines, left);
  std::getline(lines, played);
  EXPECT_FALSE(std::getline(lines, more)) << history;
  EXPECT_NE(left.find(R"("game":"cards")"), std::string::npos) << left;
  EXPECT_NE(left.find(R"("abandoned":true)"), std::string::npos) << left;
  for (const char* part : {R"("game":"cards","mode":"EASY.NORMAL","score":15800)", R"("abandoned":false)",
                           R"("historyType":1,"eraseCount":8,"missCount":0,"maxChain":7)", R"("highScore":15800)"})
    EXPECT_NE(played.find(part), std::string::npos) << part << " in " << played;
}

}  // namespace
