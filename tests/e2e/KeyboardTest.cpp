#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/AutomationClient.h"
#include "support/ScratchDir.h"

namespace {

using testing_support::Active;
using testing_support::AutomationClient;
using testing_support::Field;

class KeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override { ::setenv("XDG_DATA_HOME", scratch.path().c_str(), 1); }  // the games stand-in's scores
  const testing_support::ScratchDir scratch{"keys"};
  std::string prefs = (scratch.path() / "settings").string();
  // Presses a key and lets the frame that delivers it (and the press it may make) run.
  static std::string Press(AutomationClient& app, const std::string& key) {
    std::string answer = app.Send("key " + key);
    app.Send("step 2");
    return answer;
  }
};

// From the title into a round and out of its exit question, with nothing but keys.
TEST_F(KeyboardTest, TheTitleAndTheExitQuestionPlayByKeys) {
  AutomationClient app({"--prefs", prefs, "--seed", "1"});
  app.Send("step 40");
  EXPECT_EQ(app.Send("focus"), R"({"ok":true,"focus":null})") << "no focus before the first key";
  Press(app, "Tab");
  EXPECT_EQ(Field(app.Send("focus"), "focus"), "Screens/SceneTitle/TapToStart");
  Press(app, "Down");
  EXPECT_EQ(Field(app.Send("focus"), "focus"), "Screens/SceneTitle/PrivacyPolicyButton");
  Press(app, "Up");
  Press(app, "Return");
  app.Send("step 120");
  ASSERT_EQ(Field(app.Send("active SceneGameNumbrook"), "active"), "true");

  Press(app, "Escape");
  app.Send("step 20");
  ASSERT_EQ(Field(app.Send("active Dialog/Window"), "active"), "true");
  Press(app, "Tab");
  EXPECT_EQ(Field(app.Send("focus"), "focus"), "Dialog/Window/ButtonYES") << "the dialog keeps focus to itself";
  Press(app, "Right");
  EXPECT_EQ(Field(app.Send("focus"), "focus"), "Dialog/Window/ButtonNO");
  Press(app, "space");
  app.Send("step 30");
  EXPECT_EQ(Field(app.Send("active Dialog/Window"), "active"), "false");
  EXPECT_EQ(Field(app.Send("active SceneGameNumbrook"), "active"), "true") << "NO goes back to the round";

  // N answers the question as NO does; Escape asks again, and is itself NO.
  for (const char* answer : {"N", "Escape"}) {
    Press(app, "Escape");
    app.Send("step 20");
    ASSERT_EQ(Field(app.Send("active Dialog/Window"), "active"), "true") << answer;
    Press(app, answer);
    app.Send("step 30");
    EXPECT_EQ(Field(app.Send("active Dialog/Window"), "active"), "false") << answer;
    EXPECT_EQ(Field(app.Send("active SceneGameNumbrook"), "active"), "true") << answer;
  }

  // R on the result view plays the next round.
  app.Send("step 3900");
  ASSERT_EQ(Field(app.Send("active SceneResult"), "active"), "true");
  Press(app, "R");
  app.Send("step 5");
  EXPECT_EQ(Field(app.Send("active SceneResult"), "active"), "false");
  EXPECT_EQ(Field(app.Send("text ScoreCount"), "text"), "00/01");

  EXPECT_NE(app.Send("key Bogus").find("\"ok\":false"), std::string::npos);
  EXPECT_NE(app.Send("key").find("\"ok\":false"), std::string::npos);
}

// Escape where no back button shows: the settings go back, the title asks whether to quit and YES ends the run
// as closing the window does.
TEST_F(KeyboardTest, EscapeLeavesTheSettingsAndQuitsFromTheTitle) {
  AutomationClient app({"--prefs", prefs, "--seed", "1"});
  app.Send("step 40");
  app.Send("tap UIFotter/Buttons3");
  app.Send("step 10");
  ASSERT_TRUE(Active(app, "SceneConfig"));
  Press(app, "Escape");
  app.Send("step 10");
  EXPECT_FALSE(Active(app, "SceneConfig"));
  ASSERT_TRUE(Active(app, "SceneTitle"));

  Press(app, "Escape");
  app.Send("step 20");
  ASSERT_TRUE(Active(app, "Dialog/Window"));
  const long before = std::stol(Field(app.Send("step"), "frame"));
  app.Send("key Y");
  const long after = std::stol(Field(app.Send("step 100"), "frame"));
  EXPECT_LT(after, before + 100) << "the run ended on YES";
  EXPECT_EQ(app.Finish(), 0);
}

}  // namespace
