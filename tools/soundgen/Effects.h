#pragma once

#include <vector>

namespace soundgen {

// The game's sound effects, each shaped for its event.
namespace effects {

std::vector<float> Decision();    // a bright two-note confirm
std::vector<float> Select();      // a soft tick
std::vector<float> Cancel();      // a falling tone
std::vector<float> Incorrect();   // two buzzy falling pulses
std::vector<float> GameStart();   // a rising fanfare
std::vector<float> GameFinish();  // a closing chord
std::vector<float> Card();        // a paper flick
std::vector<float> Buffer();      // the neutral blip played when a sound file cannot be read

}  // namespace effects

// The frequency of a MIDI note number (69 is A4, 440 Hz).
double NoteHz(int midi);

}  // namespace soundgen
