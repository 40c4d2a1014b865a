#pragma once

#include <cstdint>
#include <vector>

namespace soundgen {

// A mono mix buffer that notes and noise bursts are added into.
class Synth {
 public:
  static constexpr int kRate = 22050;

  enum class Wave { Sine, Triangle, Square, Saw };

  // One note: a tone that may glide to another pitch, shaped by a linear attack and an exponential decay.
  struct Note {
    double start = 0;     // seconds
    double length = 0.1;  // seconds; the note is cut (with a short release) after this
    double freq = 440;
    double freqEnd = 0;  // glide target; 0 keeps the pitch
    Wave wave = Wave::Sine;
    double volume = 0.5;
    double attack = 0.005;
    double decay = 0;    // per second; 0 holds the level
    double vibrato = 0;  // depth as a fraction of the pitch, at 5.5 Hz
  };

  // A burst of noise through a one-pole low-pass and high-pass, for clicks, flicks and drums.
  struct Noise {
    double start = 0;
    double length = 0.05;
    double volume = 0.5;
    double decay = 60;
    double lowpass = 0.5;   // 0..1, how much of the high end stays
    double highpass = 0.0;  // 0..1, how much of the low end goes
  };

  explicit Synth(double seconds, std::uint32_t seed = 1);

  void Add(const Note& note);
  void Add(const Noise& noise);
  // Scales so the loudest sample sits at `peak`.
  void Normalize(double peak);
  // Cuts the buffer to `seconds` and adds what rang on past that back onto the start, so it loops seamlessly.
  void Wrap(double seconds);
  const std::vector<float>& Samples() const { return samples_; }

 private:
  static double Oscillator(Wave wave, double phase);
  double NextRandom();

  std::vector<float> samples_;
  std::uint32_t state_;
};

}  // namespace soundgen
