#pragma once

#include <benchmark/benchmark.h>

namespace bench {

// A frame of the whole program on the title screen once its fade-in is over: every screen, the overlay, the
// footer and the ad stand-ins, each frame as the headless program steps it. The yardstick for the program's
// other frames, run beside them in their own binaries so that both see the same machine.
void TitleFrames(benchmark::State& state);

}  // namespace bench
