/*
 * Keeps the table of loaded sounds by integer key and hands each start to a player of the matching
 * group. A start picks a free player, looks the key up in the table, and lets SoundPlayer::Play
 * drive the audio channel; later calls find that player again by the key it remembers. Awake has
 * to come before any start, since it creates the players and publishes the instance. The two
 * switches are class-wide: PlaySe reads the effects one, while the music players read the music
 * one themselves.
 */
#include "sound/Sound.h"

#include "engine/core/World.h"
#include "engine/runtime/Engine.h"
#include "library/InstanceHolder.h"
#include "sound/SoundPlayer.h"
#include "sound/SoundPlayerBgm.h"
#include "sound/SoundPlayerFactory.h"

namespace gamelib {

namespace {

// The enum value is the slot in soundTrack, which has two: SE is 0 and BGM is 1, so MAX (2) would
// fall outside.
size_t Index(eSoundType type) { return static_cast<size_t>(type); }

bool HasPlayers(eSoundType type) { return type == eSoundType::SE || type == eSoundType::BGM; }

}  // namespace

// The local static runs its initialiser once per process, so the reset is registered a single time
// however often Awake runs.
void Sound::Awake() {
  // Class-wide state starts afresh with each run (each test).
  static bool tracked = (InstanceRegistry::Track([] {
                           sound = nullptr;
                           soundSeSwitch = soundBgmSwitch = SOUND_VOL_ON;
                         }),
                         true);
  (void)tracked;
  sound = this;
  loadResouces.clear();
  engine::GameObject& root = gameObject().world().CreateObject("SoundPlayerRoot");
  root.SetLocalPosition({0, 0, 0});
  root.SetLocalScale({1, 1, 1});
  soundPlayerRoot = &root;
  for (auto [type, count] : {std::pair{eSoundType::SE, SOUND_TRACK_NUM_SE}, {eSoundType::BGM, SOUND_TRACK_NUM_BGM}}) {
    for (int i = 0; i < count; ++i) {
      SoundPlayer* player = SoundPlayerFactory::Create(root, type);
      // Players hold a plain pointer to this component's journal, so the journal must outlive
      // their last start.
      player->journal = &journal_;
      soundTrack[Index(type)].push_back(player);
    }
  }
}

void Sound::OnDestroy() {
  // The check keeps an older Sound that goes away late from clearing a newer one's instance.
  if (sound == this) sound = nullptr;
}

std::vector<SoundPlayer*> Sound::Players(eSoundType type) const {
  std::vector<SoundPlayer*> players;
  if (!HasPlayers(type)) return players;
  for (const auto& ref : soundTrack[Index(type)])
    if (SoundPlayer* p = ref.Get()) players.push_back(p);
  return players;
}

// Null when both music players are taken: a third track does not start until one of them stops.
SoundPlayer* Sound::FindFreePlayer(eSoundType type) const {
  for (SoundPlayer* p : Players(type))
    if (p->IsFree()) return p;
  return nullptr;
}

// A player keeps its key after it stops, so a match does not prove that the sound is still
// playing.
SoundPlayer* Sound::FindByKey(eSoundType type, int key) const {
  for (SoundPlayer* p : Players(type))
    if (p->key == key) return p;
  return nullptr;
}

int Sound::FindSoundKeyByName(const std::string& fileName) const {
  for (const auto& [key, data] : loadResouces)
    if (data.data_ && data.data_->name == fileName) return key;
  return -1;
}

// A key loaded before gets its entry replaced.
void Sound::LoadResouce(int key, const std::string& path, float volume, eSoundType) {
  loadResouces.insert_or_assign(key, SoundData(engine().resources(), path, volume));
}

bool Sound::UnloadResouce(int key) {
  // Stops every player on this key, in both groups, before the entry goes.
  for (eSoundType type : {eSoundType::SE, eSoundType::BGM})
    for (SoundPlayer* p : Players(type))
      if (p->key == key) p->Stop();
  loadResouces.erase(key);
  return true;
}

bool Sound::UnloadResouceAll() {
  StopAllSound();
  loadResouces.clear();  // the clips go once nothing plays them
  return true;
}

// Starts at the entry's factor times `volume`, but remembers the factor times `defVolume` as
// nominal. Music with factor 0.5, volume 0 and defVolume 1 starts at 0 with vol 0.5. The key, loop
// and vol fields are set first because the player's own Play and its journal entry read from them.
// Null means no free player or no such key.
SoundPlayer* Sound::Play(eSoundType type, int key, float volume, float defVolume, float pitch, bool loop) {
  SoundPlayer* player = FindFreePlayer(type);
  if (!player) return nullptr;
  auto it = loadResouces.find(key);
  if (it == loadResouces.end()) return nullptr;
  const SoundData& data = it->second;
  player->key = key;
  player->loop = loop;
  player->pitch = pitch;
  player->vol = data.volume_ * defVolume;
  player->Play(data, data.volume_ * volume, pitch);
  return player;
}

bool Sound::PlaySe(SE key, float volume, float pitch) {
  // A muted effect still starts, at volume 0, so it is recorded and counts as played.
  float v = soundSeSwitch ? volume : 0.0f;
  return Play(eSoundType::SE, static_cast<int>(key), v, volume, pitch, false) != nullptr;
}

SoundPlayer* Sound::PlayBgm(BGM key, float volume, bool loop) {
  return Play(eSoundType::BGM, static_cast<int>(key), volume, volume, 1.0f, loop);
}

bool Sound::PlayAudioClip(eSoundType type, engine::AudioClipPtr clip, float volume, float defVolume, float pitch) {
  SoundPlayer* player = FindFreePlayer(type);
  if (!player || !clip) return false;
  player->vol = defVolume;
  // No table entry uses -1, so the journal falls back to the clip's own name.
  player->key = -1;
  player->pitch = pitch;
  player->ChangePitch(pitch);
  return player->PlayAudioClip(std::move(clip), volume);
}

bool Sound::PlayFadeInBgm(int key, float volume) {
  // With the music switch off nothing starts at all, unlike PlayBgm, which starts the track
  // silently.
  if (!soundBgmSwitch || !Play(eSoundType::BGM, key, volume, volume, 1.0f, false)) return false;
  FadeInBgm(key);
  return true;
}

void Sound::FadeInBgm(int key) {
  if (SoundPlayer* p = FindByKey(eSoundType::BGM, key)) p->fadeIn(SoundPlayer::BGM_FADE_SPEED_RATE_HIGH);
}

void Sound::FadeOutBgm(BGM key) {
  // The level drops 0.2 per second, so music heard at 1.0 takes about 5 seconds to end.
  if (SoundPlayer* p = FindByKey(eSoundType::BGM, static_cast<int>(key))) p->fadeout(0.2f);
}

void Sound::Stop(eSoundType type, int key) {
  if (SoundPlayer* p = FindByKey(type, key)) p->Stop();
}

void Sound::Stop(int key) {
  Stop(eSoundType::SE, key);
  Stop(eSoundType::BGM, key);
}

void Sound::StopGroup(eSoundType type) {
  for (SoundPlayer* p : Players(type)) p->Stop();
}

void Sound::StopAllSound() {
  StopAllSe();
  StopAllBgm();
}

bool Sound::ChangePitch(eSoundType type, int key, float pitch) {
  SoundPlayer* p = FindByKey(type, key);
  if (!p) return false;
  p->ChangePitch(pitch);
  return true;
}

void Sound::VolBGM(bool volSwitch) {
  soundBgmSwitch = volSwitch;
  VolBGMCore(volSwitch);
}

// Uses each player's nominal volume, so music started at any level gets it back when the switch
// returns.
void Sound::VolBGMCore(bool volSwitch) {
  for (SoundPlayer* p : Players(eSoundType::BGM))
    if (auto* music = dynamic_cast<SoundPlayerBgm*>(p)) music->ApplyVolume(volSwitch, music->vol);
}

}  // namespace gamelib
