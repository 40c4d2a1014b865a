#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Synth.h"

namespace soundgen {

// A short loop of two bars: bass, an arpeggio over four chords, a soft pad, kick and hi-hat.
class MusicLoop {
 public:
  struct Style {
    double tempo = 120;  // beats per minute
    int root = 60;       // MIDI note of the key
    bool minor = false;
    std::array<int, 4> chords{0, 4, 5, 3};    // scale degrees, one per half bar
    std::array<int, 4> arpeggio{0, 1, 2, 1};  // chord tones per eighth note, repeated
    Synth::Wave lead = Synth::Wave::Square;
    bool drums = true;
    std::uint32_t seed = 1;
  };

  static std::vector<float> Make(const Style& style);

 private:
  explicit MusicLoop(const Style& style);
  // The MIDI note of a chord's tone (0 root, 1 third, 2 fifth) built on a scale degree.
  int ChordTone(int degree, int tone) const;
  void AddBeat(int beat);
  void AddDrums(int beat);

  Style style_;
  double beat_;  // seconds
  Synth synth_;
};

}  // namespace soundgen
