/*
 * Checks the title screen over time: how its label blinks, that a start tap leads to the game
 * once, and what waits for the advertising to be ready. Times are read from the engine's clock,
 * which the tests advance by stepping frames, so a sample is taken at the first frame that reaches
 * its moment. Two tests build a new engine themselves in order to watch the start-up from its
 * first frame.
 */
#include <algorithm>

#include "frame/AppFixture.h"
#include "frame/scenes/SceneTitle.h"
#include "services/GameSocial.h"

namespace {

using game::eSceneType;
using gamelib::eSocialType;
using Strings = std::vector<std::string>;

class SceneTitleTest : public testing_support::AppFixture {
 protected:
  bool LabelShown() { return Obj("SceneTitle/TapToStartLabel").ActiveInHierarchy(); }
  // Steps until `seconds` have passed since `since` (the engine's real time).
  void StepUntil(double since, double seconds) {
    while (eng->time().realtimeSinceStartup < since + seconds - 1e-9) Step();
  }
  double Now() { return eng->time().realtimeSinceStartup; }
};

TEST_F(SceneTitleTest, StartLabelShowsForItsFirstBlinkThenBlinksSlowly) {
  MakeEngine();
  app::layout::BuildApp(world(), {});
  // The limit of 600 frames keeps a title that never gets ready from hanging the test; the
  // assertion after it reports that case.
  for (int i = 0; i < 600 && !Obj("SceneTitle/TapToStart").ActiveSelf(); ++i) Step();  // shown as the blink starts
  ASSERT_TRUE(Obj("SceneTitle/TapToStart").ActiveSelf());
  // All samples count from this one moment and not from each other, so small overshoots of single
  // frames do not add up.
  double begun = Now();
  // The label is still on at 0.7 s, its long first showing. From 1.0 s the samples lie 0.4 s apart
  // and alternate off, on, off, on.
  struct Sample {
    double at;
    bool shown;
  } samples[] = {{0.1, true}, {0.7, true}, {1.0, false}, {1.4, true}, {1.8, false}, {2.2, true}};
  for (const Sample& s : samples) {
    StepUntil(begun, s.at);
    EXPECT_EQ(LabelShown(), s.shown) << "at " << s.at << " s";
  }
  // Only the label blinks. The object that takes the tap has to stay active throughout.
  EXPECT_TRUE(Obj("SceneTitle/TapToStart").ActiveInHierarchy());
}

TEST_F(SceneTitleTest, StartTapBlinksFastThenGoesToTheGameOnce) {
  // Gives the title time to show its start control, which is not there from the first frame.
  Step(30);
  Tap(Obj("SceneTitle/TapToStart"));
  Step();
  // Read after the step that handles the tap, so the samples count from the start of the fast
  // blink.
  double tapped = Now();
  // Samples 0.2 s apart already alternate, where the slow blink needs 0.4 s. At 0.7 s the title is
  // still current, and by 1.0 s the game must be.
  struct Sample {
    double at;
    bool shown;
  } samples[] = {{0.1, false}, {0.3, true}, {0.5, false}, {0.7, true}};
  for (const Sample& s : samples) {
    StepUntil(tapped, s.at);
    EXPECT_EQ(LabelShown(), s.shown) << "at " << s.at << " s after the tap";
    EXPECT_EQ(Manager().CurrentScene, eSceneType::TITLE);
    Tap(Obj("SceneTitle/TapToStart"));  // ignored: one start per visit
  }
  StepUntil(tapped, 1.0);
  EXPECT_EQ(Manager().CurrentScene, eSceneType::GAME);
  // Leaves time for a second change, should one be queued. Entering the game twice would make GAME
  // the previous scene instead of TITLE.
  Step(60);
  EXPECT_EQ(Manager().PrevScene, eSceneType::TITLE) << "the game was entered once";
  Strings sounds = TakeSounds();
  // The five taps are the first one and the one after each of the four samples.
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "decision"), 1) << "one start sound for five taps";
}

TEST_F(SceneTitleTest, ReturningToTheTitleAcceptsAStartTapAgain) {
  // Sixty frames cover both the fast blink and the scene change after it.
  TapAndStep("SceneTitle/TapToStart", 60);
  ASSERT_EQ(Manager().CurrentScene, eSceneType::GAME);
  GoTo(eSceneType::TITLE);
  EXPECT_TRUE(LabelShown());
  TapAndStep("SceneTitle/TapToStart", 60);
  EXPECT_EQ(Manager().CurrentScene, eSceneType::GAME);
}

TEST_F(SceneTitleTest, AStartWithoutASceneManagerSaysWhatIsMissingAndStaysOnTheTitle) {
  game::SceneManager& manager = Manager();
  gamelib::InstanceHolder<game::SceneManager>::SetInstance(nullptr);
  TapAndStep("SceneTitle/TapToStart", 60);
  // The manager is asked for once the blink is over, which the sixty frames include. A single line
  // shows that the request is not repeated frame after frame.
  EXPECT_EQ(LoggedCount("no game::SceneManager is registered"), 1);
  EXPECT_EQ(manager.CurrentScene, eSceneType::TITLE);
  EXPECT_TRUE(Obj("SceneTitle").ActiveInHierarchy());
}

TEST_F(SceneTitleTest, WithAdvertisingNeverReadyTheTitleKeepsWaiting) {
  MakeEngine();
  app::layout::BuildApp(world(), {});
  // Has to come before the first step, as the controller would start in that frame.
  Obj("AdsController").SetActive(false);  // never starts, so never gets ready
  Step(120);
  EXPECT_EQ(Manager().CurrentScene, eSceneType::TITLE);
  EXPECT_FALSE(Obj("AdBannerTop").ActiveSelf());
  EXPECT_FALSE(Obj("AdBannerBottom").ActiveSelf());
  EXPECT_EQ(game::GameSocial::CurrentSocial(), eSocialType::NONE);
  EXPECT_FALSE(Obj("SceneTitle/TapToStart").ActiveSelf());
  // While the title waits, its other button must be dead as well: the checks below expect no
  // opened page and no click sound.
  TapAndStep("SceneTitle/PrivacyPolicyButton", 60);
  Tap(Obj("SceneTitle/TapToStart"));  // where it would be
  Step(60);
  EXPECT_EQ(Manager().CurrentScene, eSceneType::TITLE);
  EXPECT_TRUE(eng->services().TakeOpenedUrls().empty());
  EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(SceneTitleTest, FirstVisitShowsTheBannersAndSelectsTheGamesServiceOnlyOnce) {
  Step(60);  // the stand-in's banners take a few frames to load
  EXPECT_TRUE(Obj("AdBannerTop").ActiveSelf());
  EXPECT_TRUE(Obj("AdBannerBottom").ActiveSelf());
  EXPECT_EQ(game::GameSocial::CurrentSocial(), eSocialType::GOOGLEPLAYGAMES);
  // Set back by hand so that a second selection would show: if returning to the title chose the
  // service again, the value would not stay NONE.
  game::GameSocial::SetCurrentSocial(eSocialType::NONE);
  GoTo(eSceneType::CONFIG);
  GoTo(eSceneType::TITLE);
  EXPECT_EQ(game::GameSocial::CurrentSocial(), eSocialType::NONE);
}

TEST_F(SceneTitleTest, PrivacyClicksOpenThePageOncePerTwentyFramesAndOnlyBeforeTheStart) {
  // If each visit added a listener, a single tap could open several pages. Three extra visits make
  // such a build-up visible in the count below.
  for (int visit = 0; visit < 3; ++visit) {  // no visit adds a listener
    GoTo(eSceneType::SELECT);
    GoTo(eSceneType::TITLE);
  }
  TapAndStep("SceneTitle/PrivacyPolicyButton", 1);
  // Comes one frame after the first click, well inside the twenty-frame limit, so the two clicks
  // open one page.
  TapAndStep("SceneTitle/PrivacyPolicyButton", 1);
  EXPECT_EQ(eng->services().TakeOpenedUrls().size(), 1u);
  Step(20);
  TapAndStep("SceneTitle/PrivacyPolicyButton", 1);
  Strings urls = eng->services().TakeOpenedUrls();
  ASSERT_EQ(urls.size(), 1u) << "a click after the throttle opens the page again";
  // A prefix test: the search may only match at position 0, and any other result means that the
  // address starts differently.
  EXPECT_EQ(urls[0].rfind("https://", 0), 0u) << urls[0];
  // Lets the limit run out once more. Otherwise it, and not the start tap, could be what stops the
  // last click.
  Step(20);
  TapAndStep("SceneTitle/TapToStart", 1);
  TapAndStep("SceneTitle/PrivacyPolicyButton", 1);
  EXPECT_TRUE(eng->services().TakeOpenedUrls().empty()) << "after the start tap";
}

}  // namespace
