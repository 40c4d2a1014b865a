/*
 * Keeps the playing voices in a table by id and moves each through its clip, either silently by
 * elapsed seconds or while adding interpolated samples to a stereo buffer. Both ways go through
 * Step, and DropEnded erases a voice once Step reports its end, so being in the table is what
 * counts as playing. The setters therefore do nothing for an id that has ended.
 */
#include "engine/media/VoiceMixer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>

namespace engine {

namespace {

// A negative pitch would walk the position backwards out of the clip.
float SafePitch(float pitch) { return std::max(pitch, 0.0f); }

}  // namespace

double VoiceMixer::Voice::Frames() const {
  // Samples are interleaved, so the integer division drops an incomplete last frame: 7 stereo
  // samples make 3 frames.
  return static_cast<double>(clip->samples.size() / static_cast<size_t>(clip->channels));
}

bool VoiceMixer::Voice::Step(double frames) {
  position += frames;
  double length = Frames();
  if (position < length) return true;
  if (!loop) return false;
  // One step can cover several lengths, hence the remainder: position 25 in a 10-frame loop lands
  // on 5.
  position = std::fmod(position, length);
  return true;
}

float VoiceMixer::Voice::Sample(int channel) const {
  // Linear interpolation between the two clip frames around the position.
  size_t count = static_cast<size_t>(Frames());
  size_t index = static_cast<size_t>(position);
  // On the last frame a loop blends towards frame 0, while a voice that does not loop holds its
  // last value.
  size_t next = index + 1 < count ? index + 1 : (loop ? 0 : index);
  float frac = static_cast<float>(position - static_cast<double>(index));
  // A mono clip feeds its one channel to both sides.
  int ch = std::min(channel, clip->channels - 1);
  float a = clip->samples[index * clip->channels + ch];
  float b = clip->samples[next * clip->channels + ch];
  return a + (b - a) * frac;
}

VoiceId VoiceMixer::Play(AudioClipPtr clip, float volume, float pitch, bool loop) {
  VoiceId id = next_++;
  // A clip without frames has nothing to play; its voice is over at once.
  if (clip && clip->channels > 0 && clip->sampleRate > 0 &&
      clip->samples.size() >= static_cast<size_t>(clip->channels)) {
    voices_.emplace(id, Voice{std::move(clip), volume, SafePitch(pitch), loop});
  }
  return id;
}

void VoiceMixer::Stop(VoiceId voice) { voices_.erase(voice); }

void VoiceMixer::SetVolume(VoiceId voice, float volume) {
  if (Voice* v = Find(voice)) v->volume = volume;
}

void VoiceMixer::SetPitch(VoiceId voice, float pitch) {
  if (Voice* v = Find(voice)) v->pitch = SafePitch(pitch);
}

void VoiceMixer::SetLoop(VoiceId voice, bool loop) {
  if (Voice* v = Find(voice)) v->loop = loop;
}

bool VoiceMixer::IsPlaying(VoiceId voice) const { return voices_.contains(voice); }

void VoiceMixer::Advance(double seconds) {
  DropEnded([seconds](Voice& v) { return v.Step(seconds * v.pitch * v.clip->sampleRate); });
}

void VoiceMixer::Render(float* stereo, int frames, int outputRate) {
  std::fill(stereo, stereo + static_cast<ptrdiff_t>(frames) * 2, 0.0f);
  DropEnded([&](Voice& v) { return MixVoice(v, stereo, frames, outputRate); });
  // Clamped after the sum, not per voice: 0.8, 0.7 and -0.6 give 0.9, where clamping on the way
  // would give 0.4.
  std::transform(stereo, stereo + static_cast<ptrdiff_t>(frames) * 2, stereo,
                 [](float s) { return std::clamp(s, -1.0f, 1.0f); });
}

bool VoiceMixer::MixVoice(Voice& voice, float* stereo, int frames, int outputRate) {
  // Clip frames per output frame: a 22050 Hz clip at pitch 1 moves 0.5 per frame at 44100 Hz.
  double step = static_cast<double>(voice.pitch) * voice.clip->sampleRate / outputRate;
  for (int i = 0; i < frames; ++i) {
    stereo[2 * i] += voice.Sample(0) * voice.volume;
    stereo[2 * i + 1] += voice.Sample(1) * voice.volume;
    if (!voice.Step(step)) return false;
  }
  return true;
}

template <class StillPlaying>
void VoiceMixer::DropEnded(StillPlaying stillPlaying) {
  for (auto it = voices_.begin(); it != voices_.end();) {
    it = stillPlaying(it->second) ? std::next(it) : voices_.erase(it);
  }
}

VoiceMixer::Voice* VoiceMixer::Find(VoiceId voice) {
  auto it = voices_.find(voice);
  return it == voices_.end() ? nullptr : &it->second;
}

}  // namespace engine
