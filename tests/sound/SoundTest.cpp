/*
 * Exercises the sound engine on the game's real clips: its pool of effect and music players,
 * loading and unloading, switches, volumes, pitch and lookup. Effects pile up on one channel,
 * while each music track takes a player of its own until it is stopped. A periodic refresh sets
 * music volumes again, so some checks must step past it. The last tests need no sound engine: they
 * cover the fallback for unreadable files and the bounded journal of starts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "sound/SoundData.h"
#include "sound/SoundFixture.h"
#include "sound/SoundPlayerBgm.h"

namespace {

using gamelib::BGM;
using gamelib::eSoundType;
using gamelib::SE;
using gamelib::Sound;
using gamelib::SoundPlayer;

class SoundTest : public testing_support::SoundFixture {
 protected:
  // Rounds to the nearest frame at sixty a second: 4.5 s is 270 frames.
  void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }
  // Counts players whose channel is sounding, which is not the same as players that are taken: a
  // music track that has ended is still held.
  int PlayingCount(eSoundType type) {
    int n = 0;
    for (auto& p : sound->soundTrack[static_cast<size_t>(type)]) n += p->IsPlaying();
    return n;
  }
};

TEST_F(SoundTest, BuildsSixteenEffectPlayersAndTwoLoopingMusicPlayersUnderOneRoot) {
  EXPECT_EQ(Sound::GetInstance(), sound);
  engine::GameObject* root = world().Find("SoundPlayerRoot");
  ASSERT_NE(root, nullptr);
  ASSERT_EQ(root->Children().size(), 18u);
  for (size_t i = 0; i < 18; ++i) {
    // The effect players are the first sixteen children, so child 16 is music player 0 and child
    // 17 is music player 1.
    bool music = i >= 16;
    const engine::GameObject& o = *root->Children()[i];
    EXPECT_EQ(o.Name(), music ? "SoundPlayerBgm" : "SoundPlayerSe") << i;
    SoundPlayer& player = Player(music ? eSoundType::BGM : eSoundType::SE, music ? i - 16 : i);
    EXPECT_EQ(&player.gameObject(), &o);
    // The player must point back to the object that carries it.
    EXPECT_EQ(player.owner.Get(), &o);
    EXPECT_EQ(Channel(player).Loop(), music) << i;
  }
  EXPECT_EQ(sound->loadResouces.size(), 15u);
}

// Effects are one-shots on a shared channel, and the player remembers only the key of the one
// started last. Stopping goes by that key, so an earlier effect cannot be stopped alone.
TEST_F(SoundTest, EffectsOverlapOnTheFirstPlayerAndStopTogetherByTheLastKey) {
  ASSERT_TRUE(sound->PlaySe(SE::gamefinish, 1, 1));  // 1.5 s
  ASSERT_TRUE(sound->PlaySe(SE::select, 1, 1));      // 0.08 s, started last
  // A sounding effect player still counts as free, which is why both effects went to the first
  // one.
  EXPECT_EQ(sound->FindFreePlayer(eSoundType::SE), &Player(eSoundType::SE, 0));
  EXPECT_EQ(Player(eSoundType::SE, 0).key, static_cast<int>(SE::select));
  EXPECT_EQ(PlayingCount(eSoundType::SE), 1) << "the other fifteen stay idle";
  // By now the 0.08 s effect is over and the 1.5 s one is not, so what still sounds is the long
  // one.
  StepSeconds(0.5);
  EXPECT_TRUE(Player(eSoundType::SE, 0).IsPlaying()) << "the long effect still sounds under the short one";

  sound->StopSe(SE::gamefinish);  // not the key of the last effect: nothing happens
  EXPECT_TRUE(Player(eSoundType::SE, 0).IsPlaying());
  sound->PlaySe(SE::decision, 1, 1);
  sound->StopSe(SE::decision);  // silences everything on the channel
  EXPECT_FALSE(Player(eSoundType::SE, 0).IsPlaying());
}

// The effects switch changes the volume of a start, not whether it happens, so PlaySe reports
// success either way.
TEST_F(SoundTest, AnEffectSwitchedOffStillStartsSilentlyAndTheSwitchAppliesToTheNextOne) {
  sound->VolSe(false);
  EXPECT_TRUE(sound->PlaySe(SE::decision, 1, 1));
  EXPECT_TRUE(Player(eSoundType::SE, 0).IsPlaying());
  EXPECT_EQ(Starts(), (std::vector<std::string>{"decision@0.00"}));
  sound->VolSe(true);
  // With the switch on again, the volume asked for is used as given.
  sound->PlaySe(SE::cancel, 0.5f, 1);
  EXPECT_EQ(Starts(), (std::vector<std::string>{"cancel@0.50"}));
}

TEST_F(SoundTest, UnknownKeysPlayNothingAndUnloadingStopsThePlayerHoldingTheKey) {
  SoundPlayer* music = sound->PlayBgm(BGM::bgm_01, 1, true);
  ASSERT_NE(music, nullptr);
  // Unloading also stops and frees the player that holds the key, so no track goes on from an
  // unloaded sound.
  EXPECT_TRUE(sound->UnloadResouce(static_cast<int>(BGM::bgm_01)));
  EXPECT_FALSE(music->IsPlaying());
  EXPECT_TRUE(music->IsFree());
  // Playing an unloaded track returns null, though both music players are free.
  EXPECT_EQ(sound->PlayBgm(BGM::bgm_01, 1, true), nullptr);
  sound->UnloadResouce(static_cast<int>(SE::decision));
  EXPECT_FALSE(sound->PlaySe(SE::decision, 1, 1));
  Starts();

  sound->PlayBgm(BGM::bgm_00, 1, true);
  sound->PlaySe(SE::card, 1, 1);
  // Unloading everything silences both tracks, and the keys stay unknown until they are loaded
  // again.
  EXPECT_TRUE(sound->UnloadResouceAll());
  EXPECT_TRUE(sound->loadResouces.empty());
  EXPECT_EQ(PlayingCount(eSoundType::SE) + PlayingCount(eSoundType::BGM), 0);
  EXPECT_FALSE(sound->PlaySe(SE::card, 1, 1));
}

// Each music play takes the first free player and keeps it until it is stopped or unloaded. With
// two players, a third play returns null and does not cut off a running track.
TEST_F(SoundTest, TwoMusicPlaysTakeBothPlayersAndAThirdGetsNone) {
  SoundPlayer* first = sound->PlayBgm(BGM::bgm_00, 1, true);
  SoundPlayer* second = sound->PlayBgm(BGM::bgm_01, 0.5f, false);
  EXPECT_EQ(first, &Player(eSoundType::BGM, 0));
  EXPECT_EQ(second, &Player(eSoundType::BGM, 1));
  EXPECT_EQ(sound->PlayBgm(BGM::bgm_02, 1, true), nullptr);
  EXPECT_TRUE(Channel(*first).Loop());
  EXPECT_FALSE(Channel(*second).Loop());
  EXPECT_FLOAT_EQ(Channel(*second).Volume(), 0.5f);

  StepSeconds(4.5);  // past the end of the unlooped clip
  EXPECT_FALSE(second->IsPlaying());
  EXPECT_FALSE(second->IsFree()) << "a track that ends by itself stays taken until stopped";
  // Stopping is what frees a player: the first one takes the new track, while the second is silent
  // but still held.
  sound->StopBgm(BGM::bgm_00);
  EXPECT_EQ(sound->PlayBgm(BGM::bgm_02, 1, true), first);
}

// The switch is a lasting state that the refresh respects. The temporary mute changes only the
// channel volumes, so the next refresh undoes it.
TEST_F(SoundTest, MusicSwitchAppliesAtOnceWhileATemporaryMuteLastsOnlyToTheNextRefresh) {
  SoundPlayer* music = sound->PlayBgm(BGM::bgm_00, 0.8f, true);
  SoundPlayer& idle = Player(eSoundType::BGM, 1);
  sound->VolBgm(false);
  EXPECT_FLOAT_EQ(Channel(*music).Volume(), 0);
  // The switch reaches idle players too, and turning it on gives them back their own stored
  // volume.
  EXPECT_FLOAT_EQ(Channel(idle).Volume(), 0);
  sound->VolBgm(true);
  EXPECT_FLOAT_EQ(Channel(*music).Volume(), 0.8f);
  EXPECT_FLOAT_EQ(Channel(idle).Volume(), idle.vol);

  sound->VolBGMTmp(false);
  EXPECT_TRUE(Sound::soundBgmSwitch);
  EXPECT_FLOAT_EQ(Channel(*music).Volume(), 0);
  // The refresh comes about every 0.3 s, so 0.35 s is enough for one to pass.
  StepSeconds(0.35);
  EXPECT_FLOAT_EQ(Channel(*music).Volume(), 0.8f) << "the refresh restores the volume of the last play";

  sound->VolBgm(false);
  // Long enough for two refreshes, neither of which may bring the sound back.
  StepSeconds(0.7);
  EXPECT_FLOAT_EQ(Channel(*music).Volume(), 0) << "the refresh keeps a switched-off track silent";
  // One start for the whole test: switching and muting change the volume of the running track and
  // do not restart it.
  EXPECT_EQ(Starts(), (std::vector<std::string>{"bgm_00@0.80"}));
}

TEST_F(SoundTest, FindsPlayersByKeyAndSoundsByClipName) {
  // Looking up key 0 therefore finds an unused player as well.
  EXPECT_EQ(sound->FindByKey(eSoundType::SE, 0), &Player(eSoundType::SE, 0)) << "a fresh player's key is 0";
  EXPECT_EQ(sound->FindByKey(eSoundType::BGM, 100), nullptr);
  struct Case {
    const char* name;
    int key;
  };
  // Music keys begin at 100, so "bgm_03" is 103. The fallback clip "buffer" is not in the table of
  // sounds, and like an empty name it gives -1.
  for (Case c : {Case{"bgm_03", 103}, Case{"select", 1}, Case{"incorrect", 6}, Case{"buffer", -1}, Case{"", -1}}) {
    EXPECT_EQ(sound->FindSoundKeyByName(c.name), c.key) << c.name;
  }
}

// The pitch belongs to the channel, so it also changes an effect that is already sounding.
TEST_F(SoundTest, PitchBendsTheChannelAndTheEffectsStillSoundingOnIt) {
  sound->PlaySe(SE::gamefinish, 1, 1);  // 1.5 s at pitch 1
  EXPECT_TRUE(sound->ChangeSePitch(static_cast<int>(SE::gamefinish), 2));
  EXPECT_FLOAT_EQ(Channel(Player(eSoundType::SE, 0)).Pitch(), 2);
  // At double speed 1.5 s of sound lasts 0.75 s; had the new pitch waited for the next effect,
  // this one would still be playing.
  StepSeconds(0.8);
  EXPECT_FALSE(Player(eSoundType::SE, 0).IsPlaying()) << "twice as fast, it ends in 0.75 s";
  // The player keeps its key after the effect has ended, so the pitch can still be reset through
  // it.
  EXPECT_TRUE(sound->ResetSePitch(static_cast<int>(SE::gamefinish)));
  EXPECT_FLOAT_EQ(Channel(Player(eSoundType::SE, 0)).Pitch(), 1);
  EXPECT_FALSE(sound->ChangeBgmPitch(static_cast<int>(BGM::bgm_00), 2)) << "no music player holds it";
}

TEST_F(SoundTest, PlaysAClipOutsideTheTableOnAFreePlayer) {
  engine::AudioClipPtr clip = eng->resources().LoadClip("Sound/select");
  // The three numbers are kept apart: 0.5 is the volume of this start, 0.7 is stored as the
  // player's own volume, and 1.25 is the pitch.
  ASSERT_TRUE(sound->PlayAudioClip(eSoundType::BGM, clip, 0.5f, 0.7f, 1.25f));
  SoundPlayer& player = Player(eSoundType::BGM, 0);
  // A clip from outside the table has no key, which -1 marks.
  EXPECT_EQ(player.key, -1);
  EXPECT_FLOAT_EQ(player.vol, 0.7f);
  EXPECT_FLOAT_EQ(Channel(player).Volume(), 0.5f);
  EXPECT_FLOAT_EQ(Channel(player).Pitch(), 1.25f);
  EXPECT_TRUE(Channel(player).Loop());
  EXPECT_EQ(Starts(), (std::vector<std::string>{"select@0.50"}));
  // A null clip is refused without taking a player; otherwise the next call would find both music
  // players taken.
  EXPECT_FALSE(sound->PlayAudioClip(eSoundType::BGM, nullptr, 1, 1, 1));
  ASSERT_TRUE(sound->PlayAudioClip(eSoundType::BGM, clip, 1, 1, 1));
  EXPECT_FALSE(sound->PlayAudioClip(eSoundType::BGM, clip, 1, 1, 1)) << "both music players are taken";
}

// A sound file that is there but unreadable falls back to the "buffer" clip; a missing one stays empty.
TEST(SoundDataTest, FallsBackToTheBufferClipOnlyWhenTheFileCannotBeRead) {
  // This test has no fixture, so it clears the registered instances itself before it builds an
  // engine.
  gamelib::InstanceRegistry::ResetAll();
  engine::Log::SetStderr(false);
  // The process id keeps test runs at the same time out of each other's folder.
  auto root = std::filesystem::temp_directory_path() / ("numbrook-sounddata-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "Sound");
  // The fallback clip must be in this asset folder too, or the broken file would have nothing to
  // fall back to.
  std::filesystem::copy_file(std::filesystem::path(NUMBROOK_TEST_ASSETS) / "Sound/buffer.wav",
                             root / "Sound/buffer.wav", std::filesystem::copy_options::overwrite_existing);
  std::ofstream(root / "Sound/broken.wav") << "not a wave file";
  engine::EngineOptions options;
  options.assetRoot = root.string();
  options.settingsPath = (root / "settings").string();
  {
    // The inner block destroys the engine before its folder is removed.
    engine::Engine eng(std::make_unique<engine::HeadlessBackend>(), std::make_unique<engine::SdlAssetLoader>(),
                       options);
    gamelib::SoundData broken(eng.resources(), "broken", 0.5f);
    ASSERT_NE(broken.data_, nullptr);
    EXPECT_EQ(broken.data_->name, "buffer");
    EXPECT_FLOAT_EQ(broken.volume_, 0.5f);
    // A missing file gives no clip at all, even though the fallback is there to be loaded.
    EXPECT_EQ(gamelib::SoundData(eng.resources(), "missing").data_, nullptr);
    EXPECT_EQ(gamelib::SoundData(eng.resources(), "buffer").data_->name, "buffer");
  }
  std::filesystem::remove_all(root);
  engine::Log::Reset();
}

}  // namespace

namespace {

// Starts recorded before Enable are lost, not held back for later, and Take empties the journal.
TEST(SoundJournalTest, KeepsNothingUntilEnabledAndHandsEachStartOutOnce) {
  gamelib::SoundJournal journal;
  journal.Record("decision", 1);
  EXPECT_TRUE(journal.Take().empty());
  journal.Enable();
  journal.Record("cancel", 0);
  auto taken = journal.Take();
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(taken[0].key, "cancel");
  EXPECT_EQ(taken[0].volume, 0);
  EXPECT_TRUE(journal.Take().empty());
}

// A full journal drops its oldest entry to make room, so it stays bounded when nobody reads it.
TEST(SoundJournalTest, KeepsOnlyTheLatestStartsAndCountsTheDroppedOnes) {
  gamelib::SoundJournal journal;
  journal.Enable();
  const std::size_t extra = 7;
  for (std::size_t i = 0; i < gamelib::SoundJournal::kCapacity + extra; ++i) journal.Record(std::to_string(i), 1);
  auto taken = journal.Take();
  ASSERT_EQ(taken.size(), gamelib::SoundJournal::kCapacity);
  // The keys count up from 0, so with seven too many the entries "0" to "6" are gone and "7" is
  // the oldest left.
  EXPECT_EQ(taken.front().key, std::to_string(extra));
  EXPECT_EQ(taken.back().key, std::to_string(gamelib::SoundJournal::kCapacity + extra - 1));
  // Reading the count of dropped starts also sets it back to zero.
  EXPECT_EQ(journal.TakeDropped(), extra);
  EXPECT_EQ(journal.TakeDropped(), 0u);
}

}  // namespace
