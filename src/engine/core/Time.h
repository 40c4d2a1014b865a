#pragma once

#include <cstdint>

namespace engine {

// The clock as the game sees it during one frame.
struct Time {
  double deltaTime = 0;  // scaled by timeScale
  double unscaledDeltaTime = 0;
  double time = 0;  // sum of scaled frame times, each at the scale its frame began with
  double realtimeSinceStartup = 0;
  std::int64_t frameCount = 0;  // frames begun so far; the first frame is 1
  double timeScale = 1;
  static constexpr double fixedDeltaTime = 0.02;
};

}  // namespace engine
