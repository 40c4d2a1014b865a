/*
 * Gathers the whole set of named clips in memory: eight effects first, then one music loop for
 * each style in kTracks. The effects come finished from the effects functions, while the loops are
 * rendered by MusicLoop::Make from the settings in the table. All() keeps no state between calls,
 * so each call renders the set again and hands the caller its own list.
 */
#include "SoundBank.h"

#include "Effects.h"
#include "MusicLoop.h"

namespace soundgen {

namespace {

using Wave = Synth::Wave;

// One style per music track: bgm_00 bright and even, the others each a different mood.
const MusicLoop::Style kTracks[] = {
    {.tempo = 128, .root = 60, .chords = {0, 4, 5, 3}, .arpeggio = {0, 1, 2, 1}, .lead = Wave::Square, .seed = 1},
    {.tempo = 112,
     .root = 57,
     .minor = true,
     .chords = {0, 5, 2, 6},
     .arpeggio = {0, 2, 1, 2},
     .lead = Wave::Triangle,
     .seed = 2},
    {.tempo = 140, .root = 62, .chords = {0, 3, 4, 4}, .arpeggio = {0, 1, 2, 0}, .lead = Wave::Saw, .seed = 3},
    {.tempo = 96,
     .root = 65,
     .chords = {0, 5, 3, 4},
     .arpeggio = {2, 1, 0, 1},
     .lead = Wave::Sine,
     .drums = false,
     .seed = 4},
    {.tempo = 132,
     .root = 55,
     .minor = true,
     .chords = {0, 6, 5, 4},
     .arpeggio = {0, 2, 0, 1},
     .lead = Wave::Square,
     .seed = 5},
    {.tempo = 120, .root = 64, .chords = {0, 1, 3, 4}, .arpeggio = {0, 1, 2, 2}, .lead = Wave::Triangle, .seed = 6},
    {.tempo = 104,
     .root = 59,
     .minor = true,
     .chords = {0, 3, 4, 0},
     .arpeggio = {1, 0, 2, 0},
     .lead = Wave::Sine,
     .seed = 7},
    {.tempo = 150, .root = 67, .chords = {0, 4, 3, 4}, .arpeggio = {0, 2, 1, 0}, .lead = Wave::Saw, .seed = 8},
};

}  // namespace

std::vector<SoundBank::Clip> SoundBank::All() {
  std::vector<Clip> clips{
      {"decision", effects::Decision()},     {"select", effects::Select()},       {"cancel", effects::Cancel()},
      {"gamefinish", effects::GameFinish()}, {"gamestart", effects::GameStart()}, {"card", effects::Card()},
      {"incorrect", effects::Incorrect()},   {"buffer", effects::Buffer()},
  };
  // The name comes from a style's position in kTracks, bgm_00 to bgm_07, so reordering the table
  // renames the tracks. The fixed zero gives two digits only up to index 9.
  int index = 0;
  for (const MusicLoop::Style& style : kTracks)
    clips.push_back({"bgm_0" + std::to_string(index++), MusicLoop::Make(style)});
  return clips;
}

}  // namespace soundgen
