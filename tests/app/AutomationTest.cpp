#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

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

// An error answer quotes at most a few hundred bytes of what it was given, cut between characters.
TEST_F(AutomationTest, ErrorAnswersQuoteOnlyTheStartOfALongInput) {
  const std::string huge(10'000'000, 'q');  // NOLINT(bugprone-string-constructor): a 10 MB line on purpose
  std::string accented = "a";
  for (int i = 0; i < 300; ++i) accented += "\xC3\xA9";  // é: a cut after 200 bytes would split one
  for (const std::string& word : {huge, accented}) {
    for (const std::string& command : {word, "tap " + word, "text " + word, "info " + word, "key " + word,
                                       "step " + word, "tapxy " + word + " 1", "screenshot /none/" + word}) {
      const std::string answer = Automation(*eng).Execute(command);
      SCOPED_TRACE(answer.substr(0, 300));
      EXPECT_EQ(answer.rfind("{\"ok\":false,\"error\":", 0), 0u);
      EXPECT_LT(answer.size(), 500u);
      EXPECT_NE(answer.find(word.substr(0, 150)), std::string::npos) << "the start is quoted";
      EXPECT_NE(answer.find(" bytes)"), std::string::npos) << "the cut is marked";
      EXPECT_EQ(answer.find("\xEF\xBF\xBD"), std::string::npos) << "no character was split";
    }
  }
  EXPECT_EQ(Automation(*eng).Execute("tap NoSuchObject"), R"({"ok":false,"error":"no object NoSuchObject"})");
}

// Whatever path names the standard output, a picture there would land among the answers.
TEST_F(AutomationTest, ScreenshotRefusesTheStandardOutput) {
  Automation automation(*eng);
  for (const std::string path : {"/proc/self/fd/1", "/dev/stdout", "/dev/fd/1"}) {
    const std::string answer = automation.Execute("screenshot " + path);
    EXPECT_EQ(answer, "{\"ok\":false,\"error\":\"" + path + " is the standard output, which carries the answers\"}");
  }
  const std::string picture = (dir / "shot.png").string();
  EXPECT_EQ(automation.Execute("screenshot " + picture), R"({"ok":true})");
  EXPECT_TRUE(std::filesystem::is_regular_file(picture));
}

}  // namespace
