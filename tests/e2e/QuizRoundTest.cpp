#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/AutomationClient.h"

namespace {

using testing_support::AutomationClient;
using testing_support::Field;

const char* const kButtons[] = {"ButtonPlus", "ButtonMinus", "ButtonMul", "ButtonDiv"};

// Plays rounds through the automation protocol, reading each question from the game's own log line.
class QuizRoundTest : public ::testing::Test {
 protected:
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("numbrook-quiz-e2e-" + std::to_string(getpid()));
  std::string prefs = (dir / "settings").string();
  void SetUp() override {
    std::filesystem::create_directories(dir);
    ::setenv("XDG_DATA_HOME", dir.c_str(), 1);  // the games stand-in keeps its scores here
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // For the newest question in the log since the last read, the operator index that answers it right (or
  // wrong: one whose result differs, as x and / both fit 7 ? 1 = 7); -1 without a question.
  static int OperatorToTap(const std::string& logAnswer, bool rightAnswer) {
    size_t at = logAnswer.rfind("\"exp:");
    int left = 0, right = 0, answer = 0;
    char op = 0;
    if (at == std::string::npos ||
        std::sscanf(logAnswer.c_str() + at, "\"exp:%d %c %d ans:%d", &left, &op, &right, &answer) != 4)
      return -1;
    const int generator = static_cast<int>(std::string("+-*/").find(op));
    if (rightAnswer) return generator;
    const int values[] = {left + right, left - right, left * right, left / right};
    int wrong = (generator + 1) % 4;
    while (values[wrong] == answer) wrong = (wrong + 1) % 4;
    return wrong;
  }

  // From the title into the first round, once advertising is ready and the start label has blinked.
  static bool EnterRound(AutomationClient& app) {
    app.Send("step 30");
    app.Send("tap SceneTitle/TapToStart");
    for (int i = 0; i < 10 && Field(app.Send("active SceneGameNumbrook"), "active") != "true"; ++i) app.Send("step 10");
    return Field(app.Send("active QuestionRootObj"), "active") == "true";
  }

  // Answers every question until the result panel is up; returns the number of questions answered.
  static int PlayRound(AutomationClient& app, bool right) {
    int answered = 0;
    for (int guard = 0; guard < 200 && Field(app.Send("active SceneResult"), "active") != "true"; ++guard) {
      int op = OperatorToTap(app.Send("log"), right);
      if (op >= 0 && Field(app.Send("active QuestionRootObj"), "active") == "true") {
        app.Send(std::string("tap ") + kButtons[op]);
        ++answered;
      }
      app.Send("step 61");
    }
    return answered;
  }
};

TEST_F(QuizRoundTest, AWholeRoundAnsweredRightThenAWholeRoundAnsweredWrong) {
  AutomationClient app({"--prefs", prefs, "--seed", "5"});
  ASSERT_TRUE(EnterRound(app));

  const int right = PlayRound(app, true);
  EXPECT_GT(right, 50) << "about one question a second for 60 seconds";
  char expected[16];
  std::snprintf(expected, sizeof expected, "%02d/%02d", right, right);
  EXPECT_EQ(Field(app.Send("text ScoreCount"), "text"), expected);
  EXPECT_EQ(Field(app.Send("text TimeCount"), "text"), "00:00:000");
  EXPECT_EQ(Field(app.Send("text SceneResult/CorrectNumL"), "text"), std::to_string(right));
  EXPECT_EQ(Field(app.Send("text SceneResult/CorrectNumR"), "text"), std::to_string(right));
  EXPECT_EQ(Field(app.Send("active UIFotter"), "active"), "true");
  EXPECT_EQ(Field(app.Send("active BackButton"), "active"), "false");

  app.Send("step 60");
  app.Send("urls");
  app.Send("tap TwitterButton");
  app.Send("step 1");
  const std::string shared = app.Send("urls");
  EXPECT_NE(shared.find("intent/tweet?text=" + std::to_string(right) + "%20questions%20corrected"), std::string::npos)
      << shared;

  ASSERT_EQ(Field(app.Send("tap RetryButton"), "ok"), "true");
  app.Send("step 1");
  EXPECT_EQ(Field(app.Send("text ScoreCount"), "text"), "00/01");
  const int wrong = PlayRound(app, false);
  std::snprintf(expected, sizeof expected, "00/%02d", wrong);
  EXPECT_EQ(Field(app.Send("text ScoreCount"), "text"), expected);
  EXPECT_EQ(Field(app.Send("text SceneResult/CorrectNumL"), "text"), "0");

  EXPECT_EQ(app.Send("quit"), R"({"ok":true})");
  EXPECT_EQ(app.Finish(), 0);
}

// A class's machine starts on a practice set-up from the command line: its questions stay within it, the
// player ends the untimed round at the exit question, and the history keeps it under the set-up's own mode.
TEST_F(QuizRoundTest, APracticeRoundFromTheCommandLineEndsAtTheExitQuestionIntoTheHistory) {
  AutomationClient app({"--prefs", prefs, "--seed", "5", "--practice", "untimed,whole,ops=/,max=20"});
  ASSERT_TRUE(EnterRound(app));
  int divisions = 0;
  for (int i = 0; i < 12; ++i) {
    const std::string log = app.Send("log");
    for (size_t at = log.find("\"exp:"); at != std::string::npos; at = log.find("\"exp:", at + 1)) {
      int left = 0, right = 0, answer = 0;
      char op = 0;
      ASSERT_EQ(std::sscanf(log.c_str() + at, "\"exp:%d %c %d ans:%d", &left, &op, &right, &answer), 4);
      EXPECT_EQ(op, '/');
      EXPECT_LE(left, 20);
      EXPECT_EQ(answer * right, left) << left << " / " << right;
      ++divisions;
    }
    app.Send("tap ButtonDiv");
    app.Send("step 61");
  }
  EXPECT_GE(divisions, 10);
  EXPECT_EQ(Field(app.Send("active ButtonPlus"), "active"), "false");
  app.Send("key Escape");
  app.Send("step 20");
  EXPECT_EQ(Field(app.Send("text Dialog/Message"), "text"), "End this round and see the result?");
  app.Send("tap Dialog/ButtonYES");
  for (int i = 0; i < 20 && Field(app.Send("active SceneResult"), "active") != "true"; ++i) app.Send("step 30");
  EXPECT_EQ(Field(app.Send("active SceneResult"), "active"), "true");
  app.Send("step 60");
  EXPECT_EQ(app.Send("quit"), R"({"ok":true})");
  EXPECT_EQ(app.Finish(), 0);

  const std::string json = (dir / "rounds.json").string();
  ASSERT_EQ(std::system((std::string(NUMBROOK_BINARY) + " stats --json >" + json).c_str()), 0);
  std::ifstream in(json);
  std::string line, rounds;
  while (std::getline(in, line)) rounds += line + "\n";
  EXPECT_NE(rounds.find(R"("mode":"PRACTICE:ops=/,max=20,whole,untimed")"), std::string::npos) << rounds;
  EXPECT_NE(rounds.find(R"("abandoned":false)"), std::string::npos) << rounds;
}

}  // namespace
