/*
 * Starts the game twice in a row and drives it with text commands: `step` lets it run on, `tap`
 * presses a named object, and `text`, `info`, `prefs` and `sounds` read its state back. The first
 * run plays one round, then changes the language and the effects switch in the settings. It quits
 * before the second run starts on the same settings file, and the second run must show both
 * choices.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "e2e/AutomationClient.h"
#include "support/ScratchDir.h"

namespace {

using testing_support::Active;
using testing_support::AutomationClient;
using testing_support::Field;
using testing_support::WaitFor;

// A player's whole evening through the automation protocol, over two runs that share one settings file.
class WholeFlowTest : public ::testing::Test {
 protected:
  void SetUp() override { ::setenv("XDG_DATA_HOME", scratch.path().c_str(), 1); }  // the games stand-in's scores
  const testing_support::ScratchDir scratch{"flow-e2e"};
  // Built from `scratch`, so it has to stay declared after it: members are initialised in the
  // order of their declaration.
  std::string prefs = (scratch.path() / "settings").string();

  // Every key the settings file holds, from the `prefs` answer {"ok":true,"prefs":{"KEY":value,...}}.
  static std::set<std::string> StoredKeys(AutomationClient& app) {
    std::string answer = app.Send("prefs");
    // When the opening text is missing, `begin` is npos and the search for the brace gives npos as
    // well, so the result is an empty set.
    size_t begin = answer.find("\"prefs\":{"), end = answer.find('}', begin);
    std::set<std::string> keys;
    if (begin == std::string::npos || end == std::string::npos) return keys;
    // The 9 is the length of `"prefs":{`. In {"ok":true,"prefs":{"KEY_SE_ON":false}} `begin` is 11
    // and `end` is 37, which leaves the 17 characters from position 20. Cutting at the first
    // closing brace and at commas relies on values that hold neither.
    std::istringstream entries(answer.substr(begin + 9, end - begin - 9));
    for (std::string entry; std::getline(entries, entry, ',');)  // "KEY":value
      if (size_t close = entry.find('"', 1); entry.starts_with('"') && close != std::string::npos)
        keys.insert(entry.substr(1, close - 1));
    return keys;
  }
};

TEST_F(WholeFlowTest, TitleQuizResultSettingsAndTheChoicesSurviveARestart) {
  {
    AutomationClient app({"--prefs", prefs, "--seed", "3", "--device-lang", "10"});
    ASSERT_TRUE(WaitFor(app, "SceneTitle/TapToStart", 12)) << "advertising gets ready";
    EXPECT_EQ(Field(app.Send("text SceneTitle/Title"), "text"), "Numbrook");
    app.Send("tap SceneTitle/TapToStart");
    ASSERT_TRUE(WaitFor(app, "SceneGameNumbrook", 12));
    EXPECT_FALSE(Active(app, "UIFotter")) << "no footer during a round";
    ASSERT_TRUE(WaitFor(app, "SceneResult", 7 * 60)) << "the round lasts 60 seconds of play";
    ASSERT_TRUE(WaitFor(app, "UIFotter", 12));
    app.Send("step 70");  // the result view takes no taps in its first second

    app.Send("tap UIFotter/Buttons3");
    ASSERT_TRUE(WaitFor(app, "SceneConfig", 3));
    EXPECT_EQ(Field(app.Send("text SceneConfig/LangTitle"), "text"), "Language");
    // The answer is dropped on purpose: the `sounds` further down expects just the two clicks of
    // the taps in between, on the language button and on the effects switch.
    app.Send("sounds");
    app.Send("tap SceneConfig/Language/Buttons0");
    app.Send("step 1");
    EXPECT_EQ(Field(app.Send("text SceneConfig/LangTitle"), "text"), "言語") << "relabelled at once";
    app.Send("tap SceneConfig/Se");
    app.Send("step 1");
    EXPECT_EQ(app.Send("sounds"), R"({"ok":true,"sounds":[{"key":"card","volume":1},{"key":"card","volume":1}]})")
        << "the effects switch clicks before it turns effects off";
    EXPECT_EQ(Field(app.Send("info SceneConfig/Se"), "on"), "false");
    std::set<std::string> keys = StoredKeys(app);
    EXPECT_TRUE(keys.count("KEY_SAVE_LANG") && keys.count("KEY_SE_ON")) << "the two choices are stored";
    // The two choices must be there, while the interval and music keys may be; any further key
    // fails.
    for (const std::string& key : keys)
      EXPECT_TRUE(key == "KEY_SAVE_LANG" || key == "KEY_INTERS_INTERVAL" || key == "KEY_BGM_ON" || key == "KEY_SE_ON")
          << key << ": nothing else is stored, the window size neither";
    EXPECT_EQ(app.Send("quit"), R"({"ok":true})");
    EXPECT_EQ(app.Finish(), 0);
  }
  // The device language is the same as in the first run, which came up with "Language", so the
  // Japanese title below can only come from the stored choice.
  AutomationClient again({"--prefs", prefs, "--seed", "4", "--device-lang", "10"});
  ASSERT_TRUE(WaitFor(again, "SceneTitle/TapToStart", 12));
  again.Send("tap UIFotter/Buttons3");
  ASSERT_TRUE(WaitFor(again, "SceneConfig", 3));
  EXPECT_EQ(Field(again.Send("text SceneConfig/LangTitle"), "text"), "言語");
  EXPECT_EQ(Field(again.Send("info SceneConfig/Se"), "on"), "false");
  // Music was never touched, so turning the effects off must not have carried over to it.
  EXPECT_EQ(Field(again.Send("info SceneConfig/Bgm"), "on"), "true");
  std::string chosen = again.Send("info SceneConfig/Language/Buttons0");
  EXPECT_NE(chosen.find(R"("color":[1,0.921568632,0.0156862754,1])"), std::string::npos) << chosen;
  again.Send("tap UIFotter/Buttons1");
  again.Send("step 3");
  EXPECT_EQ(Field(again.Send("text SceneSelect/GameStartButton/Label"), "text"), "ゲーム開始");
  again.Send("quit");
  EXPECT_EQ(again.Finish(), 0);
}

}  // namespace
