/*
 * Plays a quiz round to its end and tests the result panel that follows: the score texts, the tap
 * blocker, skipping the animation, retry, sharing and notices. The tests drive the program by
 * taps, keys and frame steps, where 60 steps make one second. The panel's first second is blocked,
 * so tests of its buttons first step past it. Opened addresses and played sounds are read from the
 * engine's records instead of a real browser or speaker.
 */
#include <string>

#include "engine/ui/Text.h"
#include "frame/TouchBlockFilter.h"
#include "frame/ui/Notice.h"
#include "library/InstanceHolder.h"
#include "quiz/QuizFixture.h"
#include "results/SceneResult.h"
#include "services/GameLibUtil.h"
#include "services/SnsUtil.h"
#include "text/TextDatabase.h"

namespace {

using concent::SceneResult;

// A finished round with its result panel up.
class SceneResultTest : public testing_support::QuizFixture {
 protected:
  // One right answer is given, which is why the tests expect a count of 1. Stepping stops once the
  // panel shows, so each test starts with the blocker still up.
  void SetUp() override {
    QuizFixture::SetUp();
    TapOperator(LastQuestion().op);
    StepUntil([&] { return Shown("SceneResult"); });
    result = gamelib::InstanceHolder<SceneResult>::Instance();
  }
  bool Blocked() { return Shown("TouchBlockFilter"); }

  SceneResult* result = nullptr;
};

TEST_F(SceneResultTest, ShowsTheRoundsCorrectAnswersOutOfTheQuestionsAsked) {
  EXPECT_EQ(TextOf("SceneResult/CorrectNumL"), "1");
  EXPECT_EQ(TextOf("SceneResult/CorrectNumR"), std::to_string(QuestionLines()));
}

TEST_F(SceneResultTest, TapsAreBlockedForOneSecondThenTheBlockerGoesAway) {
  EXPECT_TRUE(Blocked());
  // The blocker lasts through step 59 and is gone on step 60. Running out by itself must not count
  // as a skip.
  Step(59);
  EXPECT_TRUE(Blocked());
  Step();
  EXPECT_FALSE(Blocked());
  EXPECT_FALSE(result->IsSkipAnim());
}

TEST_F(SceneResultTest, ATapInTheFirstSecondSkipsTheAnimation) {
  // Hidden by hand so that the check at the end proves that the skip itself brings the button up.
  Find("RetryButton").SetActive(false);
  Step(10);
  Tap(Find("SceneResult/Panel"));
  Step();
  EXPECT_FALSE(Blocked());
  EXPECT_TRUE(result->IsSkipAnim());
  EXPECT_TRUE(Shown("RetryButton"));
}

TEST_F(SceneResultTest, ATapOnThePanelLaterStillSkips) {
  Step(60);
  ASSERT_FALSE(result->IsSkipAnim());
  // The tap lands on a child of the panel rather than the panel itself, and must still skip.
  Tap(Find("SceneResult/Panel/CorrectNumObj"));
  Step();
  EXPECT_TRUE(result->IsSkipAnim());
  EXPECT_TRUE(Shown("SceneResult"));
}

TEST_F(SceneResultTest, RetryPlaysAFreshRound) {
  Step(60);
  const int asked = QuestionLines();
  // Both taps come before the next step, so the second meets a retry already under way. The
  // question count below rises by one, not two.
  Tap(Find("RetryButton"));
  Tap(Find("RetryButton"));
  Step();
  EXPECT_FALSE(Shown("SceneResult"));
  EXPECT_FALSE(Shown("UIFotter"));
  EXPECT_TRUE(Shown("BackButton"));
  EXPECT_TRUE(Shown("QuestionRootObj"));
  EXPECT_EQ(TextOf("ScoreCount"), "00/01");
  EXPECT_EQ(QuestionLines(), asked + 1) << "one round, however often retry was tapped";
  EXPECT_TRUE(Shown("AdBannerTop")) << "leaving the result asks for both banners";
  EXPECT_TRUE(Shown("AdBannerBottom"));
  EXPECT_EQ(scene->GameState(), numbrook::EGameState::PLAY);
}

TEST_F(SceneResultTest, AScoreLineSlidesInWhileItsNumberCountsUp) {
  engine::GameObject& line = Find("SceneResult/Panel").AddChild("Line");
  line.rect = engine::RectTransform::Box({0.5f, 0}, {100, 50}, {400, 80});
  auto& label = line.AddComponent<engine::Text>();
  engine::GameObject& effect = line.AddChild("Effect");
  effect.SetActive(false);
  std::vector<std::string> shown;
  std::vector<float> xs;
  // The lambda captures nothing and takes its pointers as parameters: a coroutine keeps its
  // parameters in its own frame, while captures would die with the temporary lambda at the end of
  // this statement.
  result->StartRoutine([](SceneResult* r, engine::GameObject* l, engine::GameObject* e) -> engine::Routine {
    co_await r->DoScoreAnim(l, e, 1000, 0.1f, 1.0f);
  }(result, &line, &effect));
  EXPECT_FALSE(line.ActiveSelf()) << "hidden through the delay";
  // 80 frames are about 1.33 seconds, enough for the 0.1 second delay and the 1 second count.
  // Samples are taken while the line is active, so the first one is the frame it appears: number
  // 0, x at 130, which is 30 units from its resting place at 100.
  for (int i = 0; i < 80; ++i) {
    Step();
    if (line.ActiveSelf()) {
      shown.push_back(label.text);
      xs.push_back(line.rect.anchoredPosition.x);
    }
  }
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), "0");
  EXPECT_EQ(xs.front(), 130);
  EXPECT_EQ(shown.back(), "1000");
  EXPECT_EQ(xs.back(), 100);
  EXPECT_TRUE(effect.ActiveSelf());
}

TEST_F(SceneResultTest, SkippingEndsAScoreLineAtItsFinalValue) {
  engine::GameObject& line = Find("SceneResult/Panel").AddChild("Line");
  auto& label = line.AddComponent<engine::Text>();
  result->StartRoutine([](SceneResult* r, engine::GameObject* l) -> engine::Routine {
    // Ten seconds would take about 600 frames, so after three the number is far from 500 and
    // reaching it must come from the skip. The effect object may be null.
    co_await r->DoScoreAnim(l, nullptr, 500, 0, 10.0f);
  }(result, &line));
  Step(3);
  EXPECT_NE(label.text, "500");
  result->SkipAnim();
  Step();
  EXPECT_EQ(label.text, "500");
}

TEST_F(SceneResultTest, EveryNetworkSharesTheRoundsCountWithTheStoreAddress) {
  Step(60);
  // Drops addresses opened earlier, so that the list at the end holds just the four taps below.
  eng->services().TakeOpenedUrls();
  auto* texts = gamelib::InstanceHolder<concent::TextDatabase>::Instance();
  const std::string message = texts->GetTextTwitter(1, gamelib::GameLibUtil::GetStoreURL("en"));
  ASSERT_EQ(result->MakeShareMsg(SceneResult::eSupportSnsType::Twitter), message);
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test.
  EXPECT_EQ(message.rfind("1 questions corrected!!", 0), 0u);
  EXPECT_EQ(result->MakeShareMsg(static_cast<SceneResult::eSupportSnsType>(1)), "") << "no other network has one";

  // The order of the taps is the order of the expected addresses. The review button opens the
  // store page itself and carries no message.
  for (const char* button : {"TwitterButton", "FacebookButton", "LineButton", "ReviewButton"}) {
    Tap(Find(button));
    Step();
  }
  EXPECT_EQ(eng->services().TakeOpenedUrls(),
            (std::vector<std::string>{gamelib::SnsUtil::TwitterLink(message, "", std::nullopt),
                                      gamelib::SnsUtil::FacebookLink("", "", message, ""),
                                      gamelib::SnsUtil::LineLink(message), gamelib::GameLibUtil::GetStoreURL("en")}));
}

TEST_F(SceneResultTest, InstagramAndAMissingBrowserSayWhyNothingOpened) {
  Step(60);
  eng->services().TakeOpenedUrls();
  engine::Text& notice = *Find("OverlayUI/Notice/NoticeText").GetComponent<engine::Text>();
  EXPECT_FALSE(Shown("NoticePanel"));
  Tap(Find("InstagramButton"));
  Step();
  EXPECT_TRUE(Shown("NoticePanel"));
  EXPECT_EQ(notice.text, "Sharing to Instagram is not available here");
  EXPECT_TRUE(eng->services().TakeOpenedUrls().empty());

  Step(60);
  // The event is raised by hand, so the message can be tested on a machine that does have a
  // browser.
  eng->services().OpenFailed().OnNext("https://example.org/");  // as the desktop reports a missing opener
  Step();
  EXPECT_EQ(notice.text, "No web browser found");
  // The first notice is already about 60 frames old here. If its timer still ran, it would close
  // the panel within this wait. Counted from the second notice, the checks fall one frame before
  // its full time and two frames after.
  Step(static_cast<int>(game::Notice::kShownSeconds * 60) - 2);
  EXPECT_TRUE(Shown("NoticePanel")) << "the newer notice keeps its whole time";
  Step(3);
  EXPECT_FALSE(Shown("NoticePanel"));
}

TEST_F(SceneResultTest, AButtonTakesOneTapIn20Frames) {
  Step(60);
  eng->services().TakeOpenedUrls();
  // The result is dropped on purpose: sounds from playing the round must not mix with those of the
  // taps.
  Sounds();
  for (int i = 0; i < 3; ++i) {
    Tap(Find("TwitterButton"));
    // The steps put the taps at frames 0, 10 and 20. The ignored tap makes no sound either, hence
    // two sounds for three taps.
    Step(i < 2 ? 10 : 1);
  }
  EXPECT_EQ(eng->services().TakeOpenedUrls().size(), 2u) << "taps at frames 0 and 20 count, the one at 10 not";
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"decision", "decision"}));
}

TEST_F(SceneResultTest, TheFirstRoundIsABestAndRRetriesOnceTheResultTakesTaps) {
  Step(5);  // the store's answer about the best
  EXPECT_TRUE(Shown("SceneResult/NewBestLabel"));
  EXPECT_FALSE(Shown("SceneResult/NewBestLabel/PreviousBest")) << "nothing before the first round";
  eng->QueueKey({engine::Key::R, true});
  eng->QueueKey({engine::Key::R, false});
  Step();
  EXPECT_TRUE(Shown("SceneResult")) << "R waits for the blocker like a tap";
  // With the 6 frames already stepped this makes 66, past the 60 of the blocker.
  Step(60);
  eng->QueueKey({engine::Key::R, true});
  eng->QueueKey({engine::Key::R, false});
  Step();
  EXPECT_FALSE(Shown("SceneResult"));
  EXPECT_EQ(scene->GameState(), numbrook::EGameState::PLAY);
}

}  // namespace
