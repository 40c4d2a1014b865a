#pragma once

#include <string>
#include <vector>

#include "platform/games/PlayRound.h"

namespace testing_support {

// A finished round of `game` and `mode` with `score`, nothing else told.
inline platform::PlayRound Round(const std::string& game, std::int64_t score, const std::string& mode = "NORMAL") {
  platform::PlayRound round;
  round.game = game;
  round.mode = mode;
  round.score = score;
  round.seconds = 60;
  round.playedAtMs = 1'766'666'000'000;
  return round;
}

}  // namespace testing_support
