#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/AutomationClient.h"

namespace {

using testing_support::AutomationClient;
using testing_support::Field;

class FrameFlowTest : public ::testing::Test {
 protected:
  std::string prefs = (std::filesystem::temp_directory_path() / ("numbrook-e2e-" + std::to_string(getpid()))).string();
  void TearDown() override { std::filesystem::remove(prefs); }
};

TEST_F(FrameFlowTest, DrivesTheScreensThroughAutomation) {
  AutomationClient app({"--prefs", prefs, "--seed", "1"});
  EXPECT_EQ(app.Send("step 2"), R"({"ok":true,"frame":2,"time":0.0333333333})");
  EXPECT_EQ(Field(app.Send("active SceneTitle"), "active"), "true");
  EXPECT_EQ(Field(app.Send("active SceneSelect"), "active"), "false");
  EXPECT_NE(app.Send("tap SceneSelect/NextButton").find("\"ok\":false"), std::string::npos)
      << "an inactive object cannot be tapped";
  EXPECT_EQ(Field(app.Send("tap SceneTitle/NextButton"), "ok"), "true");
  app.Send("step 3");
  EXPECT_EQ(Field(app.Send("active SceneGameNumbrook"), "active"), "true");
  EXPECT_EQ(Field(app.Send("active SceneTitle"), "active"), "false");
  EXPECT_EQ(Field(app.Send("unknown words"), "ok"), "false");
  EXPECT_EQ(Field(app.Send("step -4"), "ok"), "false");
  EXPECT_EQ(app.Send("quit"), R"({"ok":true})");
  EXPECT_EQ(app.Finish(), 0);
}

}  // namespace
