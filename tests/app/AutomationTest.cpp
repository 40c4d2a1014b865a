#include <gtest/gtest.h>

#include "app/Automation.h"
#include "support/EngineFixture.h"

namespace {

using app::Automation;

class AutomationTest : public testing_support::EngineFixture {};

TEST_F(AutomationTest, SoundsTellHowManyStartsWereDroppedOnlyWhenSomeWere) {
  Automation automation(*eng);
  Automation::SoundReport report{{{"decision", 1}}, 0};
  automation.SetSoundSource([&] { return report; });
  EXPECT_EQ(automation.Execute("sounds"), R"({"ok":true,"sounds":[{"key":"decision","volume":1}]})");
  report.dropped = 12;
  EXPECT_EQ(automation.Execute("sounds"), R"({"ok":true,"sounds":[{"key":"decision","volume":1}],"dropped":12})");
}

}  // namespace
