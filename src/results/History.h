#pragma once

#include <algorithm>
#include <cstdint>

#include "shared/GameEnums.h"

namespace concent {

// Which history a record belongs to: all modes together, then one per mode of the mode-select screen.
enum class eHistoryType : std::int32_t { TOTAL = 0, NORMAL = 1, MIN1 = 2, MIN3 = 3, MIN5 = 4 };

// The history of a mode of the mode-select screen.
inline eHistoryType HistoryTypeOf(eGameModeSelect mode) {
  return static_cast<eHistoryType>(static_cast<std::int32_t>(mode) + 1);
}

// One finished round as the history keeps it, or several added together.
struct History {
  std::int32_t eraseCount = 0;
  std::int32_t missCount = 0;
  std::int32_t maxChain = 0;
  std::int32_t clearTimeSec = 0;
  std::int32_t score = 0;
  std::int64_t highScore = 0;
  std::int64_t totalScore = 0;

  // Adds a round to this record: counts and times add up, the chain and the best are the larger.
  void Add(const History& data) {
    eraseCount += data.eraseCount;
    missCount += data.missCount;
    maxChain = std::max(maxChain, data.maxChain);
    clearTimeSec += data.clearTimeSec;
    score = data.score;
    highScore = std::max({highScore, data.highScore, std::int64_t{data.score}});
    totalScore += data.score;
  }
};

}  // namespace concent
