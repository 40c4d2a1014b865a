#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/AutomationClient.h"
#include "support/ScratchDir.h"

namespace {

using testing_support::Active;
using testing_support::AutomationClient;
using testing_support::Field;
using testing_support::WaitFor;

// Every screen played with nothing but a game controller, through the automation's pad commands.
class GamepadTest : public ::testing::Test {
 protected:
  void SetUp() override { ::setenv("XDG_DATA_HOME", scratch.path().c_str(), 1); }
  const testing_support::ScratchDir scratch{"pad"};
  std::string prefs = (scratch.path() / "settings").string();

  AutomationClient Start(const std::string& game) {
    return AutomationClient({"--game", game, "--prefs", prefs, "--seed", "1"});
  }
  // Presses a pad button and lets the frame that delivers it (and the press it may make) run.
  static void Pad(AutomationClient& app, const std::string& button) {
    ASSERT_EQ(app.Send("pad " + button), R"({"ok":true})") << button;
    app.Send("step 2");
  }
  // Whether `button` opened a question that B then answered NO.
  static bool AnsweredNo(AutomationClient& app, const std::string& button) {
    Pad(app, button);
    app.Send("step 20");
    if (!Active(app, "Dialog/Window")) return false;
    Pad(app, "b");
    app.Send("step 30");
    return !Active(app, "Dialog/Window");
  }
  static std::string Focus(AutomationClient& app) { return Field(app.Send("focus"), "focus"); }
  static std::array<float, 2> TopLeft(AutomationClient& app, const std::string& query) {
    float x = 0, y = 0;
    const std::string info = app.Send("info " + query);
    const size_t rect = info.find("\"rect\":[");
    if (rect != std::string::npos) std::sscanf(info.c_str() + rect + 8, "%f,%f", &x, &y);
    return {x, y};
  }
  // From the title into the game behind its start, with A.
  static void EnterGame(AutomationClient& app, const std::string& screen) {
    app.Send("step 40");
    Pad(app, "a");
    ASSERT_TRUE(WaitFor(app, screen, 30));
  }
};

TEST_F(GamepadTest, TheDpadMovesTheFocusAPressesAndBGoesBack) {
  AutomationClient app = Start("quiz");
  app.Send("step 40");
  Pad(app, "dpdown");  // the first press shows the ring on the screen's main action
  EXPECT_EQ(Focus(app), "Screens/SceneTitle/TapToStart");
  Pad(app, "dpdown");
  EXPECT_EQ(Focus(app), "Screens/SceneTitle/PrivacyPolicyButton");
  Pad(app, "dpup");
  EXPECT_EQ(Focus(app), "Screens/SceneTitle/TapToStart");

  EXPECT_TRUE(AnsweredNo(app, "b")) << "B on the title asks whether to quit; B again is NO";

  // The settings: the stick walks the rows as the D-pad does (past the name field), A flips a switch, B goes back.
  app.Send("tap UIFotter/Buttons3");
  ASSERT_TRUE(WaitFor(app, "SceneConfig", 30));
  Pad(app, "dpdown");
  const std::string first = Focus(app);
  for (const char* next : {"PlayerNameField", "Bgm"}) {
    app.Send("pad lefty 0.9");
    app.Send("step 2");
    app.Send("pad lefty 0");
    app.Send("step 2");
    EXPECT_NE(Focus(app).find(next), std::string::npos) << "the stick moved the focus on from " << first;
  }
  const std::string before = app.Send("prefs");
  Pad(app, "a");
  app.Send("step 10");
  EXPECT_NE(app.Send("prefs"), before) << "A flipped " << Focus(app);
  Pad(app, "b");
  app.Send("step 10");
  EXPECT_FALSE(Active(app, "SceneConfig"));
  EXPECT_TRUE(Active(app, "SceneTitle"));

  // Mode select: A starts the game with the tabs as they are.
  app.Send("tap UIFotter/Buttons1");
  ASSERT_TRUE(WaitFor(app, "SceneSelect", 30));
  Pad(app, "a");
  EXPECT_TRUE(WaitFor(app, "SceneGameNumbrook", 30));

  for (const char* bad :
       {"pad", "pad guide", "pad leftshoulder", "pad rightx 0.5", "pad leftx 2", "pad leftx nan", "pad a b c"})
    EXPECT_NE(app.Send(bad).find("\"ok\":false"), std::string::npos) << bad;
}

// The operator that makes the newest question of the log true, as the face button that presses it.
std::string FaceButtonForNewestQuestion(const std::string& logAnswer) {
  const size_t at = logAnswer.rfind("\"exp:");
  char op = 0;
  int left = 0, right = 0;
  if (at == std::string::npos || std::sscanf(logAnswer.c_str() + at, "\"exp:%d %c %d", &left, &op, &right) != 3)
    return "";
  return op == '+' ? "y" : op == '-' ? "b" : op == '*' ? "x" : "a";
}

TEST_F(GamepadTest, InTheQuizTheFaceButtonsAnswerStartPausesAndAPadThatComesOrGoesPausesTheRound) {
  const std::string cover = "SceneGameNumbrook/PauseObj";
  AutomationClient app = Start("quiz");
  EnterGame(app, "QuestionRootObj");
  app.Send("step 150");  // past READY? and START!
  EXPECT_TRUE(Active(app, "ButtonPlus/PadBadge")) << "the pad is in use";
  EXPECT_EQ(Field(app.Send("text ButtonDiv/PadBadge"), "text"), "A");
  for (int i = 0; i < 3; ++i) {
    const std::string face = FaceButtonForNewestQuestion(app.Send("log"));
    ASSERT_FALSE(face.empty());
    Pad(app, face);
    app.Send("step 60");
  }
  EXPECT_EQ(Field(app.Send("text SceneGameNumbrook/ScoreCount"), "text"), "03/04") << "three right, the fourth asked";

  Pad(app, "start");
  EXPECT_TRUE(Active(app, cover));
  Pad(app, "y");
  EXPECT_EQ(Field(app.Send("text SceneGameNumbrook/ScoreCount"), "text"), "03/04") << "no answers while paused";
  Pad(app, "start");
  EXPECT_FALSE(Active(app, cover));

  EXPECT_TRUE(AnsweredNo(app, "back")) << "Back asks the exit question while the face buttons answer";
  EXPECT_FALSE(Active(app, cover)) << "NO goes back to the round";

  for (const char* plug : {"disconnect", "connect"}) {
    Pad(app, plug);
    EXPECT_TRUE(Active(app, cover)) << plug;
    Pad(app, "start");
    EXPECT_FALSE(Active(app, cover)) << plug;
  }

  app.Send("tap QuestionRootObj");  // the finger: the pad is no longer in use
  app.Send("step 2");
  EXPECT_FALSE(Active(app, "ButtonPlus/PadBadge"));

  app.Send("step 3900");
  ASSERT_TRUE(Active(app, "SceneResult"));
  Pad(app, "a");  // RETRY
  app.Send("step 5");
  EXPECT_FALSE(Active(app, "SceneResult"));
}

TEST_F(GamepadTest, InTheCardsTheDpadWalksTheBoardAndATurnsACard) {
  const std::string cover = "SceneGame/PauseObj";
  AutomationClient app = Start("cards");
  app.Send("log");
  EnterGame(app, "SceneGame/Cards0");
  app.Send("step 60");
  const std::string log = app.Send("log");
  const size_t at = log.rfind("\"deal:");
  ASSERT_NE(at, std::string::npos);
  std::istringstream dealt(log.substr(at + 6, log.find('"', at + 1) - at - 6));
  std::vector<int> deal;
  for (int type; dealt >> type;) deal.push_back(type);
  ASSERT_GT(deal.size(), 2u);
  size_t partner = 1;
  while (partner < deal.size() && deal[partner] != deal[0]) ++partner;
  ASSERT_LT(partner, deal.size());
  // The board's columns: the cards in the first card's row.
  size_t columns = 0;
  while (columns < deal.size() && TopLeft(app, "Cards" + std::to_string(columns))[1] == TopLeft(app, "Cards0")[1])
    ++columns;

  // The ring, shown since the title's A, went to the board's first card.
  ASSERT_EQ(Focus(app).substr(Focus(app).rfind('/') + 1), "Cards0");
  Pad(app, "a");
  for (size_t i = 0; i < partner % columns; ++i) Pad(app, "dpright");
  for (size_t i = 0; i < partner / columns; ++i) Pad(app, "dpdown");
  ASSERT_EQ(Focus(app).substr(Focus(app).rfind('/') + 1), "Cards" + std::to_string(partner));
  Pad(app, "a");
  app.Send("step 60");
  EXPECT_NE(Field(app.Send("text SceneGame/ScoreCount"), "text"), "00000000") << "the pair was found";

  Pad(app, "start");
  EXPECT_TRUE(Active(app, cover));
  app.Send("step 20");
  Pad(app, "start");
  EXPECT_FALSE(Active(app, cover));
  Pad(app, "connect");
  EXPECT_TRUE(Active(app, cover)) << "a pad plugged in pauses the round";
}

TEST_F(GamepadTest, InThePuzzleTheDpadSlidesAPiece) {
  AutomationClient app = Start("puzzle");
  EnterGame(app, "GameStartEffect");
  // Whatever the shuffle, some piece borders the gap; each tried direction that moves nothing leaves the count.
  for (const char* way : {"dpleft", "dpright", "dpup", "dpdown"}) {
    Pad(app, way);
    app.Send("step 20");
    if (Field(app.Send("text MoveCount"), "text") != "0") break;
  }
  EXPECT_EQ(Field(app.Send("text MoveCount"), "text"), "1");
}

TEST_F(GamepadTest, InTheShooterTheStickSteersAndStartPauses) {
  const std::string cover = "SceneGameShooter/PauseObj";
  AutomationClient app = Start("shooter");
  EnterGame(app, "MyShip");
  app.Send("step 2");
  const auto x = [&] { return TopLeft(app, "MyShip")[0]; };
  const float before = x();
  app.Send("pad leftx 1");
  app.Send("step 60");
  app.Send("pad leftx 0");
  EXPECT_GT(x(), before + 10) << "the stick steered the ship to the right";

  Pad(app, "start");
  EXPECT_TRUE(Active(app, cover));
  Pad(app, "start");
  EXPECT_FALSE(Active(app, cover));
}

}  // namespace
