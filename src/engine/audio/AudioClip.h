/*
 * Holds samples counted across all channels, so 88200 stereo samples at 44100 Hz last 88200 / 2 /
 * 44100 = 1 second.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// Decoded sound, interleaved float samples in -1..1.
struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  int channels = 1;
  std::vector<float> samples;

  double Length() const { return samples.empty() ? 0.0 : static_cast<double>(samples.size()) / channels / sampleRate; }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
