/*
 * Pins the text form of a practice set-up, its place inside a history mode, and its storage in the
 * settings. Parse yields either a set-up or a string that says what is wrong, so the parse tests
 * tell success from failure by which alternative the variant holds. The settings tests run on an
 * engine and reach the choice through one registered GameSharedInfo. There the choice has to be
 * stored before the engine is made anew and loaded again afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "engine/runtime/Engine.h"
#include "library/InstanceHolder.h"
#include "shared/GameSharedInfo.h"
#include "shared/PracticeSetup.h"
#include "shared/PrefKeys.h"
#include "support/EngineFixture.h"

namespace {

using concent::PracticeSetup;
using concent::PrefKeys;

// An accepted text gives the empty string, so a bad text that parses by mistake fails the
// comparison with its expected problem.
std::string ProblemOf(const std::string& text) {
  auto parsed = PracticeSetup::Parse(text);
  const auto* problem = std::get_if<std::string>(&parsed);
  return problem ? *problem : "";
}

TEST(PracticeSetupParse, AnySubsetInAnyOrderReadsAndWritesBackTheSameSetUp) {
  struct Case {
    const char* text;
    // One bit for each operator: "ops=/" gives 0b1000 and "ops=-+" gives 0b0011, whatever order
    // the text names them in.
    std::uint8_t operators;
    // 0 when the text gives no max.
    int largest;
    bool whole;
    // 0 stands for untimed; a text that says nothing about time gives 60.
    int seconds;
    const char* canonical;
  } cases[] = {
      {"ops=+-*/,max=20,whole,untimed", 0b1111, 20, true, 0, "ops=+-*/,max=20,whole,untimed"},
      {"untimed,whole,max=20,ops=/*-+", 0b1111, 20, true, 0, "ops=+-*/,max=20,whole,untimed"},
      {"ops=/", 0b1000, 0, false, 60, "ops=/"},
      {"ops=-+", 0b0011, 0, false, 60, "ops=+-"},
      {"max=10", 0b1111, 10, false, 60, "ops=+-*/,max=10"},
      {"max=100,time=180", 0b1111, 100, false, 180, "ops=+-*/,max=100,time=180"},
      {"time=60", 0b1111, 0, false, 60, "ops=+-*/"},
      {"whole", 0b1111, 0, true, 60, "ops=+-*/,whole"},
      {"untimed", 0b1111, 0, false, 0, "ops=+-*/,untimed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto parsed = PracticeSetup::Parse(c.text);
    // Has to stop the test here, since std::get throws when the variant holds the problem text
    // instead.
    ASSERT_TRUE(std::holds_alternative<PracticeSetup>(parsed)) << ProblemOf(c.text);
    const PracticeSetup& setup = std::get<PracticeSetup>(parsed);
    EXPECT_EQ(setup.operators, c.operators);
    EXPECT_EQ(setup.largest, c.largest);
    EXPECT_EQ(setup.wholeDivisions, c.whole);
    EXPECT_EQ(setup.seconds, c.seconds);
    EXPECT_EQ(setup.ToString(), c.canonical);
    EXPECT_EQ(std::get<PracticeSetup>(PracticeSetup::Parse(setup.ToString())), setup);
  }
}

TEST(PracticeSetupParse, ABadSetUpSaysWhatIsWrong) {
  struct Case {
    const char* text;
    const char* problem;
  } cases[] = {
      {"", "the set-up names nothing"},
      {"ops=", "ops names no operator"},
      {"ops=+x", "ops takes only + - * /"},
      {"ops=++", "ops names an operator twice"},
      {"ops=+,ops=-", "ops is given twice"},
      {"max=15", "max takes 10, 20 or 100"},
      {"max=020", "max takes 10, 20 or 100"},
      {"max=", "max takes 10, 20 or 100"},
      {"max=0", "max takes 10, 20 or 100"},
      {"time=0", "time takes 60 or 180 (seconds)"},
      {"untimed,time=60", "time is given twice"},
      {"untimed,untimed", "time is given twice"},
      {"whole=1", "unknown item 'whole=1' (ops=+-*/, max=N, whole, untimed, time=N)"},
      {"ops", "unknown item 'ops' (ops=+-*/, max=N, whole, untimed, time=N)"},
      {"fast", "unknown item 'fast' (ops=+-*/, max=N, whole, untimed, time=N)"},
      {"whole,", "an item of the set-up is empty"},
      {",whole", "an item of the set-up is empty"},
      {"ops=+ ,max=10", "ops takes only + - * /"},
  };
  // The wording is compared exactly. "untimed" and "time=" fill the same item, so giving both
  // counts as twice, and "max=020" is refused although its number would be 20.
  for (const Case& c : cases) EXPECT_EQ(ProblemOf(c.text), c.problem) << "'" << c.text << "'";
}

TEST(PracticeSetupParse, AHistoryModeNamesItsSetUpAndNoOtherModeIsOne) {
  auto setup = std::get<PracticeSetup>(PracticeSetup::Parse("ops=+-,max=20,untimed"));
  EXPECT_EQ(setup.HistoryMode(), "PRACTICE:ops=+-,max=20,untimed");
  EXPECT_EQ(PracticeSetup::OfHistoryMode(setup.HistoryMode()), setup);
  // The prefix alone is not enough, nor is a valid set-up without it.
  for (const char* other : {"NORMAL", "EASY.MIN_1", "PRACTICE:", "PRACTICE:max=7", "ops=+-"})
    EXPECT_FALSE(PracticeSetup::OfHistoryMode(other)) << other;
}

class PracticeSettingsTest : public testing_support::EngineFixture {
 protected:
  // Looks the instance up on each call, so no reference is carried across MakeEngine(). The last
  // line relies on AddComponent having registered the new component.
  concent::GameSharedInfo& Info() {
    if (!gamelib::InstanceHolder<concent::GameSharedInfo>::Instance())
      world().CreateObject("Services").AddComponent<concent::GameSharedInfo>();
    return *gamelib::InstanceHolder<concent::GameSharedInfo>::Instance();
  }
};

TEST_F(PracticeSettingsTest, TheChoiceIsStoredAndReadBackByTheNextRun) {
  Info().LoadPractice();
  EXPECT_FALSE(Info().PracticeOn) << "the standard round until the player picks practice";
  EXPECT_EQ(Info().Practice, PracticeSetup{});
  Info().PracticeOn = true;
  Info().Practice = std::get<PracticeSetup>(PracticeSetup::Parse("ops=*/,max=10,whole,time=180"));
  Info().StorePractice();
  MakeEngine();  // a new run on the same settings file
  Info().LoadPractice();
  EXPECT_TRUE(Info().PracticeOn);
  EXPECT_EQ(Info().Practice.ToString(), "ops=*/,max=10,whole,time=180");
}

TEST_F(PracticeSettingsTest, AStoredValueTheSetUpCannotTakeKeepsThatItemsDefault) {
  auto& settings = eng->settings();
  settings.SetInt(PrefKeys::PRACTICE_OPS, 0);
  settings.SetInt(PrefKeys::PRACTICE_MAX, 7);
  settings.SetInt(PrefKeys::PRACTICE_SECONDS, -60);
  settings.SetBool(PrefKeys::PRACTICE_WHOLE, true);
  // Each bad value falls back by itself, to all operators, no max and 60 seconds, while the valid
  // whole flag beside them is kept.
  EXPECT_EQ(PracticeSetup::Load(settings).ToString(), "ops=+-*/,whole");
  // 16 is 0b10000, one past the full mask 0b1111, and has none of the four operator bits.
  settings.SetInt(PrefKeys::PRACTICE_OPS, 16);
  EXPECT_EQ(PracticeSetup::Load(settings).operators, PracticeSetup::kAllOperators);
}

}  // namespace
