/*
 * Builds each sound effect as a vector of samples. An effect makes a Synth of a fixed length in
 * seconds, adds its notes and noise bursts at their start times, and hands it to Finish, which
 * sets the level and returns the samples. Bright doubles a note for the effects that should ring.
 */
#include "Effects.h"

#include <cmath>

#include "Synth.h"

namespace soundgen {

using Wave = Synth::Wave;

// Twelve steps double the frequency: 69 gives 440 Hz and 81 gives 880 Hz.
double NoteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

namespace effects {

namespace {

// A tone with a quieter copy an octave up, which makes it ring brighter.
void Bright(Synth& s, Synth::Note note, double octaveLevel) {
  // The note is passed by value, so after the original is added the same object can be turned into
  // the copy.
  s.Add(note);
  note.freq *= 2;
  // The end frequency doubles too, so a gliding tone and its copy stay an octave apart: in Cancel,
  // 660 to 300 Hz is joined by 1320 to 600 Hz.
  note.freqEnd *= 2;
  note.volume *= octaveLevel;
  note.wave = Wave::Sine;
  s.Add(note);
}

// Has to come after the last Add, since the level is set from the whole mix.
std::vector<float> Finish(Synth& s, double peak) {
  s.Normalize(peak);
  return s.Samples();
}

}  // namespace

std::vector<float> Decision() {
  Synth s(0.32);
  Bright(s, {.start = 0, .length = 0.06, .freq = NoteHz(83), .wave = Wave::Square, .volume = 0.4, .decay = 8}, 0.5);
  // Five semitones above the first note, starting 0.01 s after it ends. It stops at 0.29 s, inside
  // the 0.32 s buffer.
  Bright(s, {.start = 0.07, .length = 0.22, .freq = NoteHz(88), .wave = Wave::Square, .volume = 0.45, .decay = 11},
         0.5);
  return Finish(s, 0.8);
}

std::vector<float> Select() {
  Synth s(0.08);
  s.Add(Synth::Note{.length = 0.045, .freq = 1760, .volume = 0.5, .attack = 0.002, .decay = 80});
  // A 6 ms burst of noise over the start of the tone gives the tick its click.
  s.Add(Synth::Noise{.length = 0.006, .volume = 0.25, .decay = 400, .lowpass = 0.8});
  return Finish(s, 0.45);
}

std::vector<float> Cancel() {
  Synth s(0.32);
  Bright(s, {.length = 0.24, .freq = 660, .freqEnd = 300, .wave = Wave::Triangle, .volume = 0.5, .decay = 6}, 0.3);
  return Finish(s, 0.75);
}

std::vector<float> Incorrect() {
  Synth s(0.46);
  s.Add(Synth::Note{.length = 0.13, .freq = 330, .freqEnd = 247, .wave = Wave::Square, .volume = 0.35, .decay = 4});
  // The second pulse starts lower than the first and falls further, after a gap of 0.04 s.
  s.Add(Synth::Note{
      .start = 0.17, .length = 0.26, .freq = 262, .freqEnd = 156, .wave = Wave::Square, .volume = 0.35, .decay = 4});
  return Finish(s, 0.7);
}

std::vector<float> GameStart() {
  Synth s(0.95);
  // C, E and G, each 0.09 s long and 0.1 s apart, lead up to the high C held from 0.3 s.
  const int rising[] = {72, 76, 79};
  for (int i = 0; i < 3; ++i) {
    Bright(
        s,
        {.start = 0.1 * i, .length = 0.09, .freq = NoteHz(rising[i]), .wave = Wave::Square, .volume = 0.35, .decay = 3},
        0.4);
  }
  Bright(s,
         {.start = 0.3,
          .length = 0.55,
          .freq = NoteHz(84),
          .wave = Wave::Square,
          .volume = 0.4,
          .attack = 0.01,
          .decay = 2.5,
          .vibrato = 0.006},
         0.4);
  // G and E sound below the held C and complete the major chord, softer than the melody.
  for (int harmony : {67, 76})
    s.Add(Synth::Note{.start = 0.3,
                      .length = 0.55,
                      .freq = NoteHz(harmony),
                      .wave = Wave::Triangle,
                      .volume = 0.25,
                      .attack = 0.01,
                      .decay = 2.5});
  return Finish(s, 0.8);
}

std::vector<float> GameFinish() {
  Synth s(1.5);
  // A short G leads into the C major chord, which enters at 0.14 s as this note ends.
  Bright(s, {.length = 0.12, .freq = NoteHz(67), .wave = Wave::Triangle, .volume = 0.4, .decay = 4}, 0.3);
  for (int tone : {60, 64, 67, 72}) {
    Bright(s,
           {.start = 0.14,
            .length = 1.2,
            .freq = NoteHz(tone),
            .wave = Wave::Triangle,
            .volume = 0.3,
            .attack = 0.02,
            .decay = 2.2},
           0.25);
  }
  // A plain bass note an octave below the chord's lowest tone, without the octave copy.
  s.Add(Synth::Note{.start = 0.14, .length = 1.2, .freq = NoteHz(48), .volume = 0.35, .attack = 0.02, .decay = 2.2});
  return Finish(s, 0.8);
}

std::vector<float> Card() {
  Synth s(0.1, 7);
  s.Add(Synth::Noise{.length = 0.05, .volume = 0.8, .decay = 70, .lowpass = 0.6, .highpass = 0.6});
  // Starts while the first burst is still sounding, so the two merge into one flick.
  s.Add(Synth::Noise{.start = 0.018, .length = 0.06, .volume = 0.5, .decay = 50, .lowpass = 0.35, .highpass = 0.4});
  return Finish(s, 0.7);
}

std::vector<float> Buffer() {
  Synth s(0.1);
  // A single short tone, finished at the lowest peak of all the effects.
  s.Add(Synth::Note{.length = 0.07, .freq = 520, .volume = 0.3, .decay = 30});
  return Finish(s, 0.3);
}

}  // namespace effects
}  // namespace soundgen
