#pragma once

#include <SDL.h>

namespace engine {

// Keeps the desktop loop from spinning faster than the display shows frames. A vsynced present already
// waits about a period, so there the pacer sleeps little or not at all; without vsync (software drawing, a
// virtual display) or while the window is hidden it is what keeps an idle screen from taking a whole core.
class FramePacer {
 public:
  explicit FramePacer(int framesPerSecond);

  // Sleeps until a period has passed since the previous frame's start; a late frame starts a new period.
  void Wait();

 private:
  Uint64 period_;
  Uint64 next_ = 0;
};

}  // namespace engine
