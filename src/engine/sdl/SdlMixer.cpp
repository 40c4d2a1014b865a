#include "engine/sdl/SdlMixer.h"

#include "engine/core/Log.h"

namespace engine {

SdlMixer::~SdlMixer() {
  if (state_ == State::Left) return;
  if (device_) SDL_CloseAudioDevice(device_);
  if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixer::Start() {
  if (state_ != State::Waiting) return;
  if (OpenDevice()) {
    state_ = State::Playing;
    return;
  }
  state_ = State::Silent;
  Log::WarningFormat("sound: no audio device ({0}); playing silently", SDL_GetError());
}

// Once paused, SDL no longer calls Fill: it takes the device lock to pause, and checks under that lock.
void SdlMixer::LeaveToExit() {
  if (device_) SDL_PauseAudioDevice(device_, 1);
  state_ = State::Left;
}

bool SdlMixer::OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  audioStarted_ = true;
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 512;  // about 12 ms: short enough that a tap's sound feels immediate
  want.callback = &SdlMixer::Fill;
  want.userdata = this;
  // No changes allowed: SDL converts to whatever the hardware wants, so the callback's format is fixed.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device_) SDL_PauseAudioDevice(device_, 0);
  return device_ != 0;
}

void SdlMixer::Fill(void* self, Uint8* stream, int bytes) {
  auto* mixer = static_cast<SdlMixer*>(self);
  std::lock_guard lock(mixer->mutex_);
  mixer->voices_.Render(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)), kRate);
}

VoiceId SdlMixer::Play(AudioClipPtr clip, float volume, float pitch, bool loop) {
  std::lock_guard lock(mutex_);
  return voices_.Play(std::move(clip), volume, pitch, loop);
}

void SdlMixer::Stop(VoiceId voice) {
  std::lock_guard lock(mutex_);
  voices_.Stop(voice);
}

void SdlMixer::SetVolume(VoiceId voice, float volume) {
  std::lock_guard lock(mutex_);
  voices_.SetVolume(voice, volume);
}

void SdlMixer::SetPitch(VoiceId voice, float pitch) {
  std::lock_guard lock(mutex_);
  voices_.SetPitch(voice, pitch);
}

void SdlMixer::SetLoop(VoiceId voice, bool loop) {
  std::lock_guard lock(mutex_);
  voices_.SetLoop(voice, loop);
}

bool SdlMixer::IsPlaying(VoiceId voice) const {
  std::lock_guard lock(mutex_);
  return voices_.IsPlaying(voice);
}

void SdlMixer::Advance(double seconds) {
  // With a device, the device's own clock moves the voices; before it starts they wait at their start.
  if (state_ != State::Silent) return;
  std::lock_guard lock(mutex_);
  voices_.Advance(seconds);
}

}  // namespace engine
