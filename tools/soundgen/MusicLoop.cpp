/*
 * Composes a short piece of music that can repeat without a seam. Make walks through the beats,
 * and AddBeat lays bass, arpeggio, chord and optional drums into one Synth, with pitches that
 * ChordTone derives from the style's root and scale. Once the beats are in, the part past the last
 * beat is folded back onto the start and the level is set.
 */
#include "MusicLoop.h"

#include <cstddef>

#include "Effects.h"

namespace soundgen {

namespace {

constexpr int kBeats = 8;         // two bars of four
constexpr double kTailBeats = 2;  // room for the last notes to ring before they wrap to the start
constexpr int kMajor[] = {0, 2, 4, 5, 7, 9, 11};
constexpr int kMinor[] = {0, 2, 3, 5, 7, 8, 10};

}  // namespace

// The order matters: Wrap needs all the notes in place, and it adds sound to the start, so the
// level can be set only after it.
std::vector<float> MusicLoop::Make(const Style& style) {
  MusicLoop loop(style);
  for (int beat = 0; beat < kBeats; ++beat) loop.AddBeat(beat);
  loop.synth_.Wrap(kBeats * loop.beat_);
  loop.synth_.Normalize(0.6);
  return loop.synth_.Samples();
}

// The synth's length depends on beat_, so the class must declare beat_ before synth_. At tempo 120
// a beat is 0.5 s, the buffer 5 s and the loop 4 s.
MusicLoop::MusicLoop(const Style& style)
    : style_(style), beat_(60.0 / style.tempo), synth_((kBeats + kTailBeats) * beat_, style.seed) {}

// Stacks every second scale step, counting from 0, and moves up an octave past the seventh. With a
// major scale on root 60, degree 4 gives 67, 71 and 74; the last is step 8, so scale[1] plus 12.
// The degree must not be negative, as it indexes the scale.
int MusicLoop::ChordTone(int degree, int tone) const {
  const int* scale = style_.minor ? kMinor : kMajor;
  int step = degree + 2 * tone;
  return style_.root + scale[step % 7] + 12 * (step / 7);
}

void MusicLoop::AddBeat(int beat) {
  // Each chord lasts two beats, so the eight beats use four chords.
  int degree = style_.chords[static_cast<size_t>(beat / 2)];
  double at = beat * beat_;
  using Wave = Synth::Wave;
  synth_.Add(Synth::Note{.start = at,
                         .length = beat_ * 0.8,
                         .freq = NoteHz(ChordTone(degree, 0) - 24),
                         .wave = Wave::Triangle,
                         .volume = 0.45,
                         .attack = 0.01,
                         .decay = 2});
  for (int half = 0; half < 2; ++half) {
    // Two notes per beat go through the four arpeggio entries once per chord: the second half of
    // beat 3 gives 7 % 4 = 3.
    int tone = style_.arpeggio[static_cast<size_t>((beat * 2 + half) % 4)];
    synth_.Add(Synth::Note{.start = at + half * beat_ / 2,
                           .length = beat_ * 0.4,
                           .freq = NoteHz(ChordTone(degree, tone) + 12),
                           .wave = style_.lead,
                           .volume = 0.16,
                           .attack = 0.005,
                           .decay = 5});
  }
  // The full chord sounds only where it changes and lasts 1.9 beats, ending just before the next
  // one.
  if (beat % 2 == 0) {
    for (int tone = 0; tone < 3; ++tone)
      synth_.Add(Synth::Note{.start = at,
                             .length = beat_ * 1.9,
                             .freq = NoteHz(ChordTone(degree, tone)),
                             .volume = 0.08,
                             .attack = 0.08,
                             .decay = 0.6});
  }
  if (style_.drums) AddDrums(beat);
}

void MusicLoop::AddDrums(int beat) {
  double at = beat * beat_;
  // Even beats get a tone falling from 110 to 45 Hz, odd beats a burst of noise.
  if (beat % 2 == 0)
    synth_.Add(Synth::Note{
        .start = at, .length = 0.12, .freq = 110, .freqEnd = 45, .volume = 0.6, .attack = 0.002, .decay = 18});
  else
    synth_.Add(Synth::Noise{.start = at, .length = 0.1, .volume = 0.3, .decay = 30, .lowpass = 0.5});
  // A shorter, quieter tick falls halfway through each beat.
  synth_.Add(Synth::Noise{
      .start = at + beat_ / 2, .length = 0.04, .volume = 0.18, .decay = 90, .lowpass = 0.9, .highpass = 0.9});
}

}  // namespace soundgen
