/*
 * Feeds made-up round outcomes to the new-best label and checks what it shows. Expect() hands out
 * a callback for one round's outcome, and calling it shows or hides the label. A later Expect()
 * makes the earlier callback void.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/World.h"
#include "results/NewBestMark.h"
#include "results/ResultLayout.h"
#include "support/EngineFixture.h"

namespace {

using platform::RoundOutcome;

class NewBestMarkTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    mark = &concent::BuildNewBestLabel(world().CreateObject("Result"), engine::RectTransform::Stretch());
  }
  // Stands for a history that did answer; an empty previous means that no earlier round exists to
  // compare with.
  static RoundOutcome Outcome(bool newBest, std::optional<std::int64_t> previous) {
    return {.stored = true, .bestKnown = true, .previousBest = previous, .newBest = newBest};
  }

  concent::NewBestMark* mark = nullptr;
};

TEST_F(NewBestMarkTest, ShowsOnlyWhenTheRoundBeatTheBestAndThenWithThatBest) {
  struct Case {
    RoundOutcome outcome;
    bool shown, previousShown;
    std::string previous;
  } cases[] = {
      {Outcome(true, std::nullopt), true, false, ""},  // the first round of its game and mode
      {Outcome(true, 12), true, true, "12"},
      {Outcome(false, 12), false, false, ""},  // equal, or worse
      {RoundOutcome{}, false, false, ""},      // the history could not say
  };
  // All cases share one label, so the hidden ones come after a shown one and prove that old text
  // does not stay up.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.previous + (c.shown ? " shown" : " hidden"));
    mark->Expect()(c.outcome);
    EXPECT_EQ(Shown("NewBestLabel"), c.shown);
    if (!c.shown) continue;
    EXPECT_EQ(Shown("NewBestLabel/PreviousBest"), c.previousShown);
    if (c.previousShown) {
      EXPECT_EQ(TextOf("NewBestLabel/PreviousBest/Value"), c.previous);
    }
  }
}

TEST_F(NewBestMarkTest, AnAnswerForARoundRetriedBeforeTheStoreAnsweredChangesNothing) {
  auto earlier = mark->Expect();
  auto later = mark->Expect();
  // This outcome is a new best and would show the label if it still counted.
  earlier(Outcome(true, 3));
  EXPECT_FALSE(Shown("NewBestLabel")) << "the earlier round's best is not this round's";
  later(Outcome(true, 5));
  EXPECT_TRUE(Shown("NewBestLabel"));
  EXPECT_EQ(TextOf("NewBestLabel/PreviousBest/Value"), "5");
}

}  // namespace
