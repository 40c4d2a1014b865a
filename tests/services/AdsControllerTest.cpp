/*
 * Checks the controller that creates the two banners, decides when an interstitial is due and
 * silences the music around it. Each check adds the time since the previous one to an interval
 * kept in the settings; once the sum passes 180 seconds an ad is due and the interval goes back to
 * 0. ShowInters makes that check and then either continues the caller at once or, if an ad comes
 * up, when it closes. Frames supply the time, so the tests step them or write the stored interval
 * directly.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "services/AdsController.h"
#include "services/AdsFixture.h"
#include "shared/PrefKeys.h"
#include "sound/Sound.h"
#include "sound/SoundPlayer.h"
#include "sound/SoundUtil.h"

namespace {

using concent::AdsController;
using concent::PrefKeys;

class AdsControllerTest : public testing_support::AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    AddController();
  }
  void AddController() { controller = &world().CreateObject("AdsController").AddComponent<AdsController>(); }
  // Rebuilds the run, keeping the stored settings.
  void Restart() {
    // The new engine has a new world, so the fixture's pointers must be set again: `ads` and
    // `manager` by BuildAds, `controller` by AddController.
    MakeEngine();
    BuildAds();
    AddController();
  }
  // The default of -1 tells an interval that was never stored from one that was reset to 0.
  float StoredInterval() const { return eng->settings().GetFloat(PrefKeys::INTERS_INTERVAL, -1); }
  // Pushes the stored interval past the limit so the next check finds an ad due.
  void MakeDue() { eng->settings().SetFloat(PrefKeys::INTERS_INTERVAL, 200); }

  AdsController* controller = nullptr;
};

TEST_F(AdsControllerTest, CreatesBothBannersOnceTheManagerIsReady) {
  // Replaces the engine from SetUp, which already has a manager, with one that has none.
  MakeEngine();
  AddController();
  Step(3);
  EXPECT_FALSE(controller->IsInitialized()) << "no ad manager yet";
  BuildAds();
  Step();
  ASSERT_TRUE(controller->IsInitialized());
  EXPECT_EQ(Entry("0").Instance->AdUnitId(), "real-banner-0");
  EXPECT_EQ(Entry("1").Instance->AdUnitId(), "real-banner-1");
  StepSeconds(1);
  controller->ShowHeaderBanner();
  ASSERT_TRUE(ads->VisibleBanner(platform::AdPosition::Top));
  EXPECT_EQ(ads->VisibleBanner(platform::AdPosition::Top)->size, platform::AdSize::Banner);
  EXPECT_FALSE(ads->VisibleBanner(platform::AdPosition::Bottom));
  controller->ShowFotterBanner();
  ASSERT_TRUE(ads->VisibleBanner(platform::AdPosition::Bottom));
  EXPECT_EQ(ads->VisibleBanner(platform::AdPosition::Bottom)->size, platform::AdSize::SmartBanner);
  controller->HideHeaderBanner();
  EXPECT_FALSE(ads->VisibleBanner(platform::AdPosition::Top));
}

TEST_F(AdsControllerTest, TheIntervalAddsUpAndIsDueOnlyPastOneHundredEightySeconds) {
  Restart();  // a run whose clock starts at zero here
  EXPECT_FALSE(controller->NeedsShowInters()) << "nothing stored, at the start";
  // The check above has already taken up the time so far and no frame has run since, so the next
  // one adds nothing and the sum stays at exactly 180.
  eng->settings().SetFloat(PrefKeys::INTERS_INTERVAL, 180);
  EXPECT_FALSE(controller->NeedsShowInters()) << "exactly 180 is not due";
  EXPECT_EQ(StoredInterval(), 180);
  eng->settings().SetFloat(PrefKeys::INTERS_INTERVAL, 0);
  StepSeconds(100);
  EXPECT_FALSE(controller->NeedsShowInters());
  EXPECT_NEAR(StoredInterval(), 100, 0.1);
  StepSeconds(90);
  // 100 + 90 = 190 is past the limit, so the ad is due and the interval starts again from 0.
  EXPECT_TRUE(controller->NeedsShowInters());
  EXPECT_EQ(StoredInterval(), 0);
}

TEST_F(AdsControllerTest, TheIntervalIsCarriedOverARestart) {
  StepSeconds(120);
  // This check is what writes the 120 s to the settings, so it has to come before the restart.
  // Afterwards 120 + 61 = 181 is due, which 61 s alone would not be.
  EXPECT_FALSE(controller->NeedsShowInters());
  Restart();
  EXPECT_NEAR(StoredInterval(), 120, 0.1) << "read back from the file";
  StepSeconds(61);
  EXPECT_TRUE(controller->NeedsShowInters());
}

TEST_F(AdsControllerTest, ShowIntersContinuesAtOnceWhenNoAdIsDue) {
  int continued = 0;
  StepSeconds(10);
  controller->ShowInters([&] { ++continued; });
  EXPECT_EQ(continued, 1);
  EXPECT_FALSE(ads->Presented());
  // No frame has passed since the previous call, so the interval stays at 10 s and is not counted
  // twice.
  controller->ShowInters({});
  EXPECT_NEAR(StoredInterval(), 10, 0.1) << "still counted with no callback";
}

TEST_F(AdsControllerTest, ADueCheckWithNoLoadedAdContinuesAndSpendsTheChance) {
  int continued = 0;
  MakeDue();
  controller->ShowInters([&] { ++continued; });
  EXPECT_EQ(continued, 1);
  // The interval is reset although no ad appeared, so another 180 s must pass before the next
  // attempt.
  EXPECT_EQ(StoredInterval(), 0);
}

TEST_F(AdsControllerTest, ADueAdIsShownAndTheCallerContinuesOnceWhenItCloses) {
  manager->ShowInterstitial({}, {});  // starts the first load
  StepSeconds(1);
  int continued = 0;
  MakeDue();
  controller->ShowInters([&] { ++continued; });
  ASSERT_TRUE(ads->Presented());
  EXPECT_EQ(continued, 0);
  ads->CloseFullScreen();
  EXPECT_EQ(continued, 1);
  // Further frames after the close must not run the callback a second time.
  StepSeconds(1);
  EXPECT_EQ(continued, 1);
}

// The music around a full-screen ad, heard on a playing music channel.
class AdsControllerMusicTest : public AdsControllerTest {
 protected:
  void SetUp() override {
    AdsControllerTest::SetUp();
    sound = &world().CreateObject("Sound").AddComponent<gamelib::Sound>();
    game::SoundUtil::InitSound();
    // A level other than 0 or 1 lets the tests tell restored music from music set to full volume.
    music = sound->PlayBgm(gamelib::BGM::bgm_00, 0.8f, true);
    ASSERT_NE(music, nullptr);
    manager->ShowInterstitial({}, {});  // starts the first load
    StepSeconds(1);
  }
  float MusicVolume() const { return music->gameObject().GetComponent<engine::AudioSource>()->Volume(); }

  gamelib::Sound* sound = nullptr;
  gamelib::SoundPlayer* music = nullptr;
};

TEST_F(AdsControllerMusicTest, MusicIsSilentWhileTheAdIsUpAndBackAfterIt) {
  EXPECT_FLOAT_EQ(MusicVolume(), 0.8f);
  bool silentWhenContinuing = false;
  MakeDue();
  // The volume is read inside the callback because it is already restored when CloseFullScreen
  // returns. The flag starts as false, so a callback that never runs fails the test too.
  controller->ShowInters([&] { silentWhenContinuing = MusicVolume() == 0; });
  ASSERT_TRUE(ads->Presented());
  EXPECT_FLOAT_EQ(MusicVolume(), 0);
  EXPECT_FALSE(gamelib::Sound::soundBgmSwitch);
  ads->CloseFullScreen();
  EXPECT_TRUE(silentWhenContinuing) << "the caller goes on first, then the music comes back";
  EXPECT_FLOAT_EQ(MusicVolume(), 0.8f);
  EXPECT_TRUE(gamelib::Sound::soundBgmSwitch);
}

TEST_F(AdsControllerMusicTest, WithTheMusicSwitchOffTheAdLeavesItOff) {
  eng->settings().SetBool(PrefKeys::BGM_ON, false);
  sound->VolBgm(true);  // whatever plays now, the stored switch decides what the ad leaves behind
  MakeDue();
  controller->ShowInters({});
  ASSERT_TRUE(ads->Presented());
  EXPECT_FLOAT_EQ(MusicVolume(), 0.8f) << "not touched before the ad";
  ads->CloseFullScreen();
  EXPECT_FLOAT_EQ(MusicVolume(), 0);
  EXPECT_FALSE(gamelib::Sound::soundBgmSwitch);
}

TEST_F(AdsControllerMusicTest, AnAdThatCannotShowRestoresTheMusicAtOnce) {
  manager->ShowInterstitial({}, {});  // uses up the loaded one; the next is still loading
  // No frame runs between this close and ShowInters, so the next ad has no time to load.
  ads->CloseFullScreen();
  int continued = 0;
  bool silentWhenContinuing = false;
  MakeDue();
  controller->ShowInters([&] {
    ++continued;
    silentWhenContinuing = MusicVolume() == 0;
  });
  EXPECT_FALSE(ads->Presented());
  EXPECT_EQ(continued, 1);
  // Silencing, continuing and restoring all happen within the one ShowInters call, in that order.
  EXPECT_TRUE(silentWhenContinuing);
  EXPECT_FLOAT_EQ(MusicVolume(), 0.8f);
}

}  // namespace
