#include <gtest/gtest.h>

#include "sound/SoundFixture.h"
#include "sound/SoundPlayerBgm.h"

namespace {

using gamelib::BGM;
using gamelib::Sound;
using gamelib::SoundPlayer;

class MusicFadeTest : public testing_support::SoundFixture {
 protected:
  float Volume(SoundPlayer* player) { return Channel(*player).Volume(); }
};

TEST_F(MusicFadeTest, FadeInRisesTwoUnitsASecondUntilTheRefreshSetsTheFullVolume) {
  ASSERT_TRUE(sound->PlayFadeInBgm(static_cast<int>(BGM::bgm_00), 0.8f));
  SoundPlayer* music = sound->FindByKey(gamelib::eSoundType::BGM, static_cast<int>(BGM::bgm_00));
  ASSERT_NE(music, nullptr);
  EXPECT_FLOAT_EQ(Volume(music), 0);
  Step(5);
  EXPECT_NEAR(Volume(music), 5 * 2.0 / 60, 1e-4);
  Step(15);  // real time passes 0.3 s: the refresh jumps to the full volume and the fade-in ends
  EXPECT_GE(Volume(music), 0.8f);
  Step(1);
  EXPECT_FALSE(static_cast<gamelib::SoundPlayerBgm*>(music)->_isFadeIn);
  Step(18);  // the next refresh
  EXPECT_FLOAT_EQ(Volume(music), 0.8f);

  sound->StopAllBgm();
  sound->VolBgm(false);
  EXPECT_FALSE(sound->PlayFadeInBgm(static_cast<int>(BGM::bgm_01), 1));
  EXPECT_FALSE(Player(gamelib::eSoundType::BGM, 0).IsPlaying());
}

TEST_F(MusicFadeTest, FadeOutIsGradualAndNeitherTheRefreshNorTheSwitchUndoesIt) {
  SoundPlayer* music = sound->PlayBgm(BGM::bgm_00, 1, true);
  sound->FadeOutBgm(BGM::bgm_00);  // 0.2 volume units a second: five seconds to silence
  float last = Volume(music);
  for (int half = 1; half <= 9; ++half) {
    Step(30);
    if (half == 3) sound->VolBgm(true);
    if (half == 5) sound->RepairVolBGM();
    float now = Volume(music);
    EXPECT_NEAR(now, 1 - 0.2 * half / 2, 0.02) << "after " << half / 2.0 << " s";
    EXPECT_LT(now, last);
    last = now;
  }
  EXPECT_TRUE(music->IsPlaying());
  Step(40);
  EXPECT_FALSE(music->IsPlaying());
  EXPECT_TRUE(music->IsFree());

  // The next track starts at its own volume: the finished fade caps nothing any more.
  ASSERT_EQ(sound->PlayBgm(BGM::bgm_01, 0.9f, true), music);
  Step(40);
  EXPECT_FLOAT_EQ(Volume(music), 0.9f);
}

TEST_F(MusicFadeTest, FadeOutOfSilencedMusicEndsOnTheNextFrame) {
  sound->VolBgm(false);
  SoundPlayer* music = sound->PlayBgm(BGM::bgm_00, 1, true);
  sound->FadeOutBgm(BGM::bgm_00);
  Step(1);
  EXPECT_FALSE(music->IsPlaying());
  EXPECT_TRUE(music->IsFree());
}

// A stopped player still holds its key, so a fade-out can reach it; the next track on it must not inherit it.
TEST_F(MusicFadeTest, FadeOutOfStoppedMusicLeavesTheNextTrackAlone) {
  SoundPlayer* music = sound->PlayBgm(BGM::bgm_00, 1, true);
  sound->StopBgm(BGM::bgm_00);
  sound->FadeOutBgm(BGM::bgm_00);
  ASSERT_EQ(sound->PlayBgm(BGM::bgm_01, 0.9f, true), music);
  Step(60);
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_FLOAT_EQ(Volume(music), 0.9f);
}

}  // namespace
