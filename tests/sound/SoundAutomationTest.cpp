#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/AutomationClient.h"
#include "engine/settings/SettingsStore.h"
#include "shared/PrefKeys.h"

namespace {

using testing_support::AutomationClient;
using testing_support::Field;

class SoundAutomationTest : public ::testing::Test {
 protected:
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("numbrook-sound-e2e-" + std::to_string(getpid()));
  std::string prefs = (dir / "settings").string();
  // The round left by YES is kept in a play history of the test's own, not in the user's.
  void SetUp() override {
    std::filesystem::create_directories(dir);
    ::setenv("XDG_DATA_HOME", dir.c_str(), 1);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Walks from the title into a round and taps the back button; the round's own sounds are read and dropped.
  static void AskToExit(AutomationClient& app) {
    app.Send("step 30");  // advertising gets ready
    app.Send("tap SceneTitle/TapToStart");
    app.Send("step 60");  // the start label's fast blink
    app.Send("sounds");
    app.Send("tap BackButton");
    app.Send("step 20");
  }
};

TEST_F(SoundAutomationTest, ReportsEachStartOnceWithItsVolume) {
  AutomationClient app({"--prefs", prefs});
  AskToExit(app);
  EXPECT_EQ(app.Send("sounds"), R"({"ok":true,"sounds":[{"key":"cancel","volume":1}]})");
  EXPECT_EQ(app.Send("sounds"), R"({"ok":true,"sounds":[]})");
  EXPECT_EQ(Field(app.Send("active Dialog/ButtonOK"), "active"), "false");
  app.Send("tap Dialog/ButtonYES");
  app.Send("step 1");
  EXPECT_EQ(app.Send("sounds"), R"({"ok":true,"sounds":[{"key":"decision","volume":1}]})");
  app.Send("step 20");
  EXPECT_EQ(Field(app.Send("active SceneTitle"), "active"), "true") << "YES left the game";
  EXPECT_EQ(Field(app.Send("active Dialog/Window"), "active"), "false");
  EXPECT_EQ(app.Send("quit"), R"({"ok":true})");
  EXPECT_EQ(app.Finish(), 0);
}

TEST_F(SoundAutomationTest, StoredEffectsSwitchOffShowsVolumeZero) {
  engine::SettingsStore store(prefs);
  store.SetBool(concent::PrefKeys::SE_ON, false);
  ASSERT_TRUE(store.Save());
  AutomationClient app({"--prefs", prefs});
  AskToExit(app);
  app.Send("tap Dialog/ButtonNO");
  app.Send("step 20");
  EXPECT_EQ(app.Send("sounds"), R"({"ok":true,"sounds":[{"key":"cancel","volume":0},{"key":"cancel","volume":0}]})");
  EXPECT_EQ(Field(app.Send("active SceneGameNumbrook"), "active"), "true") << "NO stays in the game";
  app.Send("quit");
  EXPECT_EQ(app.Finish(), 0);
}

}  // namespace
