/*
 * Mixes tones and noise by adding them into one float buffer whose length is set at construction.
 * Both Add methods drop what falls past its end, so a tail meant for Wrap needs a buffer longer
 * than the loop. Sums may pass 1 until Normalize scales them, and Wrap can raise the peak again,
 * so it belongs before Normalize. Noise bursts share one random state, so their order changes the
 * samples.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRelease = 0.01;  // seconds of fade at a note's end, against clicks

size_t ToSample(double seconds) { return static_cast<size_t>(std::lround(seconds * Synth::kRate)); }

}  // namespace

// A zero state would stay zero under xorshift, so seed 0 is replaced by 1.
Synth::Synth(double seconds, std::uint32_t seed) : samples_(ToSample(seconds), 0.0f), state_(seed ? seed : 1) {}

double Synth::Oscillator(Wave wave, double phase) {
  double p = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine:
      return std::sin(2 * kPi * p);
    case Wave::Triangle:
      return 1 - 4 * std::fabs(p - 0.5);
    case Wave::Square:
      return p < 0.5 ? 0.7 : -0.7;
    case Wave::Saw:
      return 2 * p - 1;
  }
  return 0;
}

// xorshift32: the same noise on every machine.
double Synth::NextRandom() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_ / 2147483648.0 - 1.0;
}

void Synth::Add(const Note& note) {
  size_t first = ToSample(note.start);
  size_t count = ToSample(note.length + kRelease);
  double phase = 0;
  for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    // The glide moves by equal ratios: 440 to 880 passes about 622 halfway. The min holds the
    // target pitch through the release.
    double glide =
        note.freqEnd > 0 ? note.freq * std::pow(note.freqEnd / note.freq, std::min(t / note.length, 1.0)) : note.freq;
    double freq = glide * (1 + note.vibrato * std::sin(2 * kPi * 5.5 * t));
    // Summing the phase step by step keeps the wave continuous while glide and vibrato change the
    // pitch.
    phase += freq / kRate;
    double level = note.volume * std::min(1.0, t / note.attack) * std::exp(-note.decay * t);
    if (t > note.length) level *= std::max(0.0, 1 - (t - note.length) / kRelease);
    samples_[first + i] += static_cast<float>(level * Oscillator(note.wave, phase));
  }
}

void Synth::Add(const Noise& noise) {
  size_t first = ToSample(noise.start);
  size_t count = ToSample(noise.length);
  double low = 0, slow = 0;
  for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    low += noise.lowpass * (NextRandom() - low);
    slow += (1 - noise.highpass) * 0.05 * (low - slow);
    double shaped = noise.highpass > 0 ? low - slow : low;
    double fade = std::max(0.0, 1 - t / noise.length);
    samples_[first + i] += static_cast<float>(noise.volume * std::exp(-noise.decay * t) * fade * shaped);
  }
}

void Synth::Normalize(double peak) {
  float loudest = 0;
  for (float s : samples_) loudest = std::max(loudest, std::fabs(s));
  // A silent buffer is left alone, which avoids a division by zero.
  if (loudest <= 0) return;
  float scale = static_cast<float>(peak / loudest);
  for (float& s : samples_) s *= scale;
}

void Synth::Wrap(double seconds) {
  size_t length = std::min(ToSample(seconds), samples_.size());
  // The modulo folds a tail longer than the loop several times: with length 4, sample 9 lands on
  // 1.
  for (size_t i = length; i < samples_.size(); ++i) samples_[(i - length) % length] += samples_[i];
  samples_.resize(length);
}

}  // namespace soundgen
