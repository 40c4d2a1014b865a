/*
 * Checks the layer that maps game events to sounds: its cues, the stored switches, delayed effects
 * and the music routine. The fixture's journal records each start as "key@volume", and Starts()
 * empties it, so an expectation covers what began since the previous call. Init reads the stored
 * switches, so a test that changes them must do so first. Time moves by stepped frames, sixty to a
 * second.
 */
#include <gtest/gtest.h>

#include "shared/PrefKeys.h"
#include "sound/GameSound.h"
#include "sound/SoundFixture.h"

namespace {

using game::GameSound;
using game::SoundUtil;
using gamelib::SE;
using gamelib::Sound;

class GameSoundTest : public testing_support::SoundFixture {
 protected:
  // Writes to the settings only; the sound engine's own switches keep their state until the next
  // Init.
  void StoreSwitches(bool bgm, bool se) {
    eng->settings().SetBool(concent::PrefKeys::BGM_ON, bgm);
    eng->settings().SetBool(concent::PrefKeys::SE_ON, se);
  }
};

TEST_F(GameSoundTest, EveryCueSoundsItsEffectAtFullVolume) {
  GameSound::Init(*eng);
  struct Case {
    void (*cue)();
    const char* effect;
  };
  // Several cues share an effect, so the table pairs each one with the sound expected and not with
  // a name of its own.
  const Case cases[] = {
      {GameSound::PlaySelect, "select"},       {GameSound::PlayToggle, "card"},
      {GameSound::PlayAppear, "select"},       {GameSound::PlayOK, "decision"},
      {GameSound::PlayNG, "cancel"},           {GameSound::PlayOpen, "card"},
      {GameSound::PlayResult, "gamefinish"},   {GameSound::PlayCorrect, "decision"},
      {GameSound::PlayIncorrect, "incorrect"}, {GameSound::PlayChainBreak, "incorrect"},
      {GameSound::PlayStart, "gamestart"},     {GameSound::PlayFinish, "gamefinish"},
      {GameSound::PlayCoutDown, "select"},
  };
  for (const Case& c : cases) {
    c.cue();
    EXPECT_EQ(Starts(), (std::vector<std::string>{std::string(c.effect) + "@1.00"})) << c.effect;
  }
  GameSound::PlayBGM();
  EXPECT_TRUE(Starts().empty()) << "the game has no music";
}

TEST_F(GameSoundTest, StoredSwitchesOffStartEveryCueSilentlyUntilEffectsAreSwitchedOn) {
  StoreSwitches(false, false);
  GameSound::Init(*eng);
  // Every sound is loaded even with both switches off, so turning one on later needs no loading.
  EXPECT_EQ(sound->loadResouces.size(), 15u);
  EXPECT_FALSE(Sound::soundBgmSwitch);
  EXPECT_FALSE(Sound::soundSeSwitch);
  GameSound::PlayStart();
  GameSound::PlayCorrect();
  // A switched-off effect still starts, at volume 0.
  EXPECT_EQ(Starts(), (std::vector<std::string>{"gamestart@0.00", "decision@0.00"}));
  sound->VolSe(true);  // what the settings screen does
  GameSound::PlayCorrect();
  EXPECT_EQ(Starts(), (std::vector<std::string>{"decision@1.00"}));

  StoreSwitches(true, true);
  // A second Init takes the switches from the settings again.
  GameSound::Init(*eng);
  EXPECT_TRUE(Sound::soundBgmSwitch);
  EXPECT_TRUE(Sound::soundSeSwitch);
}

TEST_F(GameSoundTest, DelayedEffectPlaysOnceItsSecondsHavePassed) {
  SoundUtil::PlaySe(SE::card, 0.5f);
  EXPECT_TRUE(Starts().empty());
  // Half a second is 30 frames: 29 pass in silence and the next one plays the card.
  Step(29);
  EXPECT_TRUE(Starts().empty());
  Step(1);
  EXPECT_EQ(Starts(), (std::vector<std::string>{"card@1.00"}));
  // A delay of zero or less plays at once, with no frame stepped.
  SoundUtil::PlaySe(SE::card, 0);
  SoundUtil::PlaySe(SE::card, -1);
  EXPECT_EQ(Starts(), (std::vector<std::string>{"card@1.00", "card@1.00"}));
}

TEST_F(GameSoundTest, MusicRoutinePlaysBgm00AgainAndAgainHoldingWhileTheAppIsAway) {
  GameSound::Init(*eng);
  // The routine runs up to its first track as it is started, so a start is recorded before a frame
  // passes.
  sound->StartRoutine(GameSound::UpdateBgm(eng->random()));
  EXPECT_EQ(Starts(), (std::vector<std::string>{"bgm_00@1.00"}));
  gamelib::SoundPlayer& music = Player(gamelib::eSoundType::BGM, 0);
  EXPECT_FALSE(Channel(music).Loop()) << "one pass, then the next pick";

  // Going to the background sets the pause flag, which the routine watches before it picks again.
  eng->services().SetBackground(true);
  EXPECT_TRUE(GameSound::s_pause);
  Step(60 * 6);  // the 3.75 s track has ended; the routine holds while paused
  EXPECT_TRUE(music.IsFree());
  EXPECT_TRUE(Starts().empty());
  eng->services().SetBackground(false);
  EXPECT_FALSE(GameSound::s_pause);
  Step(29);
  EXPECT_TRUE(Starts().empty());
  // The wait after coming back is about 30 frames; the two steps allow one frame of slack.
  Step(2);
  EXPECT_EQ(Starts(), (std::vector<std::string>{"bgm_00@1.00"})) << "half a second after coming back";
}

}  // namespace
