/*
 * Builds the program's layout and works its back button, footer and Escape key with taps and key
 * events, then reads the outcome from the current scene, the objects shown and the sound journal.
 * Reading the journal empties it, so the tests call Sounds both to check what has played and to
 * discard what came before. BackKeyTest adds key presses to the same set-up.
 */
#include <string>
#include <vector>

#include "app/layout/AppLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frame/SceneManager.h"
#include "frame/ui/OverlayUI.h"
#include "frame/ui/UIFotter.h"
#include "library/InstanceHolder.h"
#include "platform/games/GamesService.h"
#include "services/AdsController.h"
#include "services/GameSocial.h"
#include "sound/Sound.h"
#include "support/EngineFixture.h"

namespace {

using game::eSceneType;
using gamelib::InstanceHolder;

// The program's layout, on the title screen.
class OverlayUITest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    app::layout::BuildApp(world(), {});
    gamelib::Sound::GetInstance()->Journal().Enable();
    // Set before the first frame runs, so the scores go to a file in the fixture's own directory.
    InstanceHolder<platform::GamesService>::Instance()->databasePath = (dir / "scores.db").string();
    Step(60);  // the ad policy is ready by then
    overlay = InstanceHolder<game::OverlayUI>::Instance();
    footer = InstanceHolder<game::UIFotter>::Instance();
    manager = InstanceHolder<game::SceneManager>::Instance();
  }
  bool BannersShown() { return Find("AdBannerTop").ActiveInHierarchy() && Find("AdBannerBottom").ActiveInHierarchy(); }
  // Take leaves the journal empty, so a second call returns only the sounds played since the
  // first.
  std::vector<std::string> Sounds() {
    std::vector<std::string> keys;
    for (auto& e : gamelib::Sound::GetInstance()->Journal().Take()) keys.push_back(e.key);
    return keys;
  }

  game::OverlayUI* overlay = nullptr;
  game::UIFotter* footer = nullptr;
  game::SceneManager* manager = nullptr;
};

TEST_F(OverlayUITest, TheBackButtonRunsTheActionTheScreenInstalled) {
  ASSERT_EQ(manager->CurrentScene, eSceneType::TITLE);
  int calls = 0;
  overlay->BackButtonAction = [&] { ++calls; };
  overlay->SetBackButtonVisible(true);
  Tap(Find("BackButton"));
  Step();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"cancel"}));

  // The button is still visible, so this tap reaches it with no action to run; the check above has
  // emptied the journal, so any entry found now would come from this tap.
  overlay->BackButtonAction = nullptr;
  Tap(Find("BackButton"));
  Step();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(Sounds().empty()) << "a back button without an action is silent";
}

TEST_F(OverlayUITest, FooterButtonsChangeToTheirScreenOnlyWhenItIsNotShown) {
  struct Case {
    int button;
    eSceneType target;
  };
  // The order matters: the test starts on the title, so each button here leads away from the
  // screen shown, and ending with button 0 puts the title back for the second half.
  for (Case c : {Case{1, eSceneType::SELECT}, Case{3, eSceneType::CONFIG}, Case{0, eSceneType::TITLE}}) {
    Tap(Find("UIFotter/Buttons" + std::to_string(c.button)));
    Step(2);
    EXPECT_EQ(manager->CurrentScene, c.target) << c.button;
  }
  // CurrentScene alone cannot tell staying on the title from entering it again, so the previous
  // scene is compared as well.
  const eSceneType before = manager->PrevScene;
  // Discards the sounds of the three taps above, leaving only the next one to be checked.
  Sounds();
  Tap(Find("UIFotter/Buttons0"));
  Step(2);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"decision"}));
  EXPECT_EQ(manager->CurrentScene, eSceneType::TITLE);
  EXPECT_EQ(manager->PrevScene, before) << "the title screen was not entered again";
  EXPECT_TRUE(BannersShown()) << "the banners are asked for all the same";
}

TEST_F(OverlayUITest, TheLeaderboardButtonShowsTheBoardAndAsksForNoBanners) {
  ASSERT_EQ(game::GameSocial::CurrentSocial(), gamelib::eSocialType::GOOGLEPLAYGAMES);  // the title's choice
  // With the banner hidden first, one that shows after the tap could only have been asked for by
  // the leaderboard button.
  InstanceHolder<concent::AdsController>::Instance()->HideHeaderBanner();               // the title showed it
  Step();
  Tap(Find("UIFotter/Buttons2"));
  Step(60);  // signing in takes half a second
  EXPECT_TRUE(Find("Leaderboard").ActiveInHierarchy());
  EXPECT_FALSE(Find("AdBannerTop").ActiveInHierarchy()) << "not asked for again";
  EXPECT_EQ(manager->CurrentScene, eSceneType::TITLE);
}

TEST_F(OverlayUITest, TheFooterHueStepsEvery16FramesAndWrapsAfterTheEnd) {
  auto* base = Find("UIFotter/BaseImage").GetComponent<engine::Image>();
  const float start = footer->colorH;
  // Any 16 frames in a row hold one step of the hue, so the 60 frames run in the set-up do not
  // matter.
  Step(16);
  EXPECT_FLOAT_EQ(footer->colorH, start + 1.0f / 255);
  EXPECT_EQ(base->color, engine::Color::FromHsv(footer->colorH, 1, 1, 1));

  // From 0, 255 steps of 1/255 reach 1; the step after that goes to 0 itself, not to 1/255.
  footer->colorH = 0;
  for (int i = 0; i < 255; ++i) Step(16);
  EXPECT_EQ(footer->colorH, 1.0f) << "the end itself is still in the cycle";
  Step(16);
  EXPECT_EQ(footer->colorH, 0.0f);
}

// Escape is the desktop's back key also where no back button shows: the title asks whether to quit, and the
// settings go back; neither answers while something covers the screen.
class BackKeyTest : public OverlayUITest {
 protected:
  // Press and release are queued together; the frames after them let the dialog or scene change
  // they set off take effect.
  void Escape(int frames = 20) {
    eng->QueueKey({engine::Key::Escape, true});
    eng->QueueKey({engine::Key::Escape, false});
    Step(frames);
  }
  void Press(engine::Key key) {
    eng->QueueKey({key, true});
    eng->QueueKey({key, false});
    Step(30);
  }
  bool Asked() { return Find("Dialog/Window").ActiveInHierarchy(); }
};

TEST_F(BackKeyTest, OnTheTitleEscapeAsksToQuitAndYesQuits) {
  Sounds();
  Escape();
  ASSERT_TRUE(Asked());
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"cancel"})) << "as a back button sounds";
  Escape(30);  // the question's NO
  EXPECT_FALSE(Asked());
  EXPECT_FALSE(eng->QuitRequested());
  Escape();
  ASSERT_TRUE(Asked()) << "asks again";
  // N declines just as Escape did above. Either way the question must be able to come up again,
  // and only Y may set the quit request.
  Press(engine::Key::N);
  EXPECT_FALSE(Asked());
  Escape();
  ASSERT_TRUE(Asked());
  EXPECT_FALSE(eng->QuitRequested());
  Press(engine::Key::Y);
  EXPECT_TRUE(eng->QuitRequested());
  EXPECT_EQ(manager->CurrentScene, eSceneType::TITLE);
}

TEST_F(BackKeyTest, ACoveredOrDepartingTitleIgnoresEscape) {
  Tap(Find("UIFotter/Buttons2"));
  Step(60);
  ASSERT_TRUE(Find("Leaderboard").ActiveInHierarchy());
  Escape();
  EXPECT_FALSE(Find("Leaderboard").ActiveInHierarchy()) << "Escape closes the board";
  EXPECT_FALSE(Asked()) << "and only that";

  // Only two frames pass before Escape, so the key arrives while the title is still leaving for
  // the game.
  Tap(Find("SceneTitle/TapToStart"));
  Step(2);
  Escape();
  EXPECT_FALSE(Asked()) << "on its way into the game";
  EXPECT_FALSE(eng->QuitRequested());
}

TEST_F(BackKeyTest, OnSettingsEscapeGoesBackToTheMenuScreenItCameFrom) {
  struct Case {
    eSceneType from, back;
  };
  // The last case is the one where the two fields differ: the game is not a menu screen, so
  // settings opened from it go back to the title.
  for (Case c : {Case{eSceneType::SELECT, eSceneType::SELECT}, Case{eSceneType::TITLE, eSceneType::TITLE},
                 Case{eSceneType::GAME, eSceneType::TITLE}}) {
    manager->ChangeScene(c.from);
    Step(10);
    manager->ChangeScene(eSceneType::CONFIG);
    Step(10);
    Escape();
    EXPECT_EQ(manager->CurrentScene, c.back) << "from " << static_cast<int>(c.from);
    EXPECT_FALSE(Asked());
  }

  // The loop ended on the title, so that is where the last Escape of this test must lead.
  manager->ChangeScene(eSceneType::CONFIG);
  Step(10);
  Tap(Find("UIFotter/Buttons2"));
  Step(60);
  ASSERT_TRUE(Find("Leaderboard").ActiveInHierarchy());
  Escape();
  EXPECT_FALSE(Find("Leaderboard").ActiveInHierarchy());
  EXPECT_EQ(manager->CurrentScene, eSceneType::CONFIG) << "the board closed, the settings stay";
  Escape();
  EXPECT_EQ(manager->CurrentScene, eSceneType::TITLE);
}

TEST_F(OverlayUITest, OpenAndCloseShowAndHideTheFooter) {
  overlay->CloseFotter();
  EXPECT_FALSE(Find("UIFotter").ActiveSelf());
  overlay->OpenFotter();
  EXPECT_TRUE(Find("UIFotter").ActiveSelf());
}

}  // namespace
