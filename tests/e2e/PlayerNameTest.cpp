/*
 * Types into the player name field of the settings screen and checks what the field shows, what
 * the settings store and where the focus goes. Each test opens the screen through OpenSettings,
 * sends keys, text and taps, and steps the game so that they take effect before reading the
 * result. While the field is being edited its text ends in a caret, which is how the tests tell
 * editing from a kept name. The settings path belongs to the fixture, so a second client within a
 * test finds what the first one stored.
 */
#include <gtest/gtest.h>

#include <string>

#include "e2e/AutomationClient.h"
#include "support/ScratchDir.h"

namespace {

using testing_support::AutomationClient;
using testing_support::Field;

constexpr const char* kField = "PlayerNameField";
constexpr const char* kShown = "text PlayerNameField/PlayerNameText";

class PlayerNameTest : public ::testing::Test {
 protected:
  void SetUp() override { ::setenv("XDG_DATA_HOME", scratch.path().c_str(), 1); }
  const testing_support::ScratchDir scratch{"player-name"};
  std::string prefs = (scratch.path() / "settings").string();

  // A fresh run on the settings screen.
  AutomationClient OpenSettings() {
    // The seed and the device language are fixed, so that the runs do not vary with the machine's
    // language.
    AutomationClient app({"--prefs", prefs, "--seed", "1", "--device-lang", "10"});
    app.Send("step 30");
    app.Send("tap UIFotter/Buttons3");
    app.Send("step 60");
    return app;
  }
  static std::string Shown(AutomationClient& app) { return Field(app.Send(kShown), "text"); }
  // Starts editing with a tap and erases what the field held.
  static void TapAndErase(AutomationClient& app) {
    // Read before the tap, because once editing starts the shown text also holds the caret, which
    // would cost one Backspace too many.
    const std::string before = Shown(app);
    app.Send(std::string("tap ") + kField);
    app.Send("step 2");
    // Skips UTF-8 continuation bytes, those of the form 10xxxxxx, so that a character of several
    // bytes gets one Backspace: "Ann 山田" has 10 bytes but 6 characters, hence 6 key presses.
    for (char c : before)
      if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) app.Send("key Backspace");  // one a character
    app.Send("step 1");
  }
};

TEST_F(PlayerNameTest, ATypedNameIsShownAsTypedThenKeptCleanedAcrossARestart) {
  {
    AutomationClient app = OpenSettings();
    ASSERT_EQ(Field(app.Send("active SceneConfig"), "active"), "true");
    EXPECT_FALSE(Shown(app).empty()) << "the default from the login name";
    TapAndErase(app);
    EXPECT_EQ(Shown(app), "|") << "empty, with the caret";
    // The first space ends the command word; the other two belong to the text and show up in front
    // of the name.
    app.Send("type   Ann 山田  ");
    app.Send("step 1");
    EXPECT_EQ(Shown(app), "  Ann 山田  |");
    // The field already holds 10 characters, 2 + 3 + 1 + 2 + 2, so 6 of these 18 still fit:
    // 012345.
    app.Send("type 0123456789abcdefgh");
    app.Send("step 1");
    EXPECT_EQ(Shown(app), "  Ann 山田  012345|") << "no more than 16 characters are typed";
    // The two Backspaces take off 5 and 4, Z goes in after 0123, and Return ends the editing. No
    // step comes between them, so all four wait for the same frame.
    for (const char* edit : {"key Backspace", "key Backspace", "type Z", "key Return"}) app.Send(edit);
    app.Send("step 2");  // one frame, taken in the order typed
    EXPECT_EQ(Shown(app), "Ann 山田  0123Z") << "trimmed at the front, the spaces inside kept";
    EXPECT_NE(app.Send("prefs").find(R"("KEY_PLAYER_NAME":"Ann 山田  0123Z")"), std::string::npos);
    EXPECT_EQ(Field(app.Send("active SceneConfig"), "active"), "true") << "Enter stays on the screen";
    app.Send("quit");
  }
  AutomationClient again = OpenSettings();
  EXPECT_EQ(Shown(again), "Ann 山田  0123Z");
}

TEST_F(PlayerNameTest, EscapeCancelsTheEditingWithoutLeavingAndEmptyFallsBackToTheDefault) {
  AutomationClient app = OpenSettings();
  const std::string fallback = Shown(app);
  app.Send("type Zed");  // not editing: typed text goes nowhere
  app.Send("step 1");
  EXPECT_EQ(Shown(app), fallback);

  TapAndErase(app);
  app.Send("type Zed");
  app.Send("key Escape");
  app.Send("step 2");
  EXPECT_EQ(Shown(app), fallback) << "what was there before the editing";
  EXPECT_EQ(Field(app.Send("active SceneConfig"), "active"), "true") << "Escape ended the editing, not the screen";
  // The scratch directory started without settings, so a cancelled edit must leave the key absent,
  // not stored with the old name.
  EXPECT_EQ(app.Send("prefs").find("KEY_PLAYER_NAME"), std::string::npos);

  TapAndErase(app);
  app.Send("type \t ");
  app.Send("key Return");
  app.Send("step 2");
  EXPECT_EQ(Shown(app), fallback) << "nothing left once cleaned: the default";
  app.Send("key Escape");
  app.Send("step 60");
  EXPECT_EQ(Field(app.Send("active SceneConfig"), "active"), "false") << "not editing, Escape goes back";
}

TEST_F(PlayerNameTest, TheFocusRingReachesTheFieldAndTabOrATapElsewhereKeepsTheName) {
  AutomationClient app = OpenSettings();
  std::string focus;
  // Stops as soon as the ring is on the field and gives up after 8 presses, so a field out of
  // reach fails the assertion below instead of looping on.
  for (int i = 0; i < 8 && focus.find(kField) == std::string::npos; ++i) {
    app.Send("key Tab");
    app.Send("step 2");
    focus = Field(app.Send("focus"), "focus");
  }
  ASSERT_NE(focus.find(kField), std::string::npos) << focus;
  app.Send("key Return");
  app.Send("step 3");
  ASSERT_EQ(Shown(app).back(), '|') << "Enter on the ring starts the editing";
  app.Send("key Space");  // a key of the game while editing: not a press of the focused field
  app.Send("type Bo");
  app.Send("key Tab");
  app.Send("step 2");
  // This editing did not erase the default, which depends on the login name, so just the last two
  // characters can be compared with a fixed text.
  const std::string kept = Shown(app);
  EXPECT_EQ(kept.substr(kept.size() - 2), "Bo");
  EXPECT_NE(Field(app.Send("focus"), "focus").find("Bgm"), std::string::npos) << "Tab moved on to the next row";
  EXPECT_NE(app.Send("prefs").find("\"KEY_PLAYER_NAME\":\"" + kept + "\""), std::string::npos);

  TapAndErase(app);
  app.Send("type Cy");
  app.Send("tap SoundTitle");
  app.Send("step 2");
  EXPECT_EQ(Shown(app), "Cy");
  EXPECT_NE(app.Send("prefs").find(R"("KEY_PLAYER_NAME":"Cy")"), std::string::npos);
}

}  // namespace
