/*
 * Measures in ticks of SDL's performance counter; next_ starts at zero, so the first wait returns
 * without sleeping.
 */
#include "engine/sdl/FramePacer.h"

#include <algorithm>

namespace engine {

FramePacer::FramePacer(int framesPerSecond)
    : period_(SDL_GetPerformanceFrequency() / static_cast<Uint64>(std::max(1, framesPerSecond))) {}

void FramePacer::Wait() {
  Uint64 now = SDL_GetPerformanceCounter();
  if (now < next_) SDL_Delay(static_cast<Uint32>((next_ - now) * 1000 / SDL_GetPerformanceFrequency()));
  // Counting from the planned time keeps sleep overshoot from adding up.
  next_ = std::max(next_, now) + period_;
}

}  // namespace engine
