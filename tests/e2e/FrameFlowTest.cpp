/*
 * Drives the game through an automation client from the title into a round, checking its answers
 * on the way. The commands depend on their order, since a tap counts on the screen and the frames
 * stepped before it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/AutomationClient.h"

namespace {

using testing_support::AutomationClient;
using testing_support::Field;

class FrameFlowTest : public ::testing::Test {
 protected:
  // The process id keeps test processes running at the same time out of each other's folders.
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("numbrook-e2e-" + std::to_string(getpid()));
  // Built from dir, so it must stay declared after it.
  std::string prefs = (dir / "settings").string();
  // Scores and rounds go to a data folder of the test's own, not the user's.
  void SetUp() override {
    std::filesystem::create_directories(dir);
    ::setenv("XDG_DATA_HOME", dir.c_str(), 1);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(FrameFlowTest, DrivesTheScreensThroughAutomation) {
  AutomationClient app({"--prefs", prefs, "--seed", "1"});
  // Two frames of 1/60 second each: 2/60 = 0.0333333333.
  EXPECT_EQ(app.Send("step 2"), R"({"ok":true,"frame":2,"time":0.0333333333})");
  EXPECT_EQ(Field(app.Send("active SceneTitle"), "active"), "true");
  EXPECT_EQ(Field(app.Send("active SceneSelect"), "active"), "false");
  EXPECT_NE(app.Send("tap SceneSelect/GameStartButton").find("\"ok\":false"), std::string::npos)
      << "an inactive object cannot be tapped";
  app.Send("step 10");  // advertising gets ready
  EXPECT_EQ(Field(app.Send("tap SceneTitle/TapToStart"), "ok"), "true");
  app.Send("step 60");  // the start label's fast blink
  EXPECT_EQ(Field(app.Send("active SceneGameNumbrook"), "active"), "true");
  EXPECT_EQ(Field(app.Send("active SceneTitle"), "active"), "false");
  // Refused commands must not end the run: quit is still answered after them.
  EXPECT_EQ(Field(app.Send("unknown words"), "ok"), "false");
  EXPECT_EQ(Field(app.Send("step -4"), "ok"), "false");
  EXPECT_EQ(app.Send("quit"), R"({"ok":true})");
  EXPECT_EQ(app.Finish(), 0);
}

}  // namespace
