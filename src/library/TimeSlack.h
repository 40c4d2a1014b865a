#pragma once

namespace gamelib {

// Summed frame times fall a hair short of a whole span (6 × 1/60 < 0.1 in doubles); a sum this close to a
// span counts as having reached it, as the engine's own second waits do.
inline constexpr double kTimeSlack = 1e-9;
// The same for sums kept in floats, which drift by about 1e-6 over a few hundred frames.
inline constexpr float kFloatTimeSlack = 1e-5f;

}  // namespace gamelib
