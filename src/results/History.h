#pragma once

#include <cstdint>

namespace concent {

// Which history a record belongs to: all modes together, then one per mode of the mode-select screen.
enum class eHistoryType : std::int32_t { TOTAL = 0, NORMAL = 1, MIN1 = 2, MIN3 = 3, MIN5 = 4 };

// One finished round as the history would keep it.
struct History {
  std::int32_t eraseCount = 0;
  std::int32_t missCount = 0;
  std::int32_t maxChain = 0;
  std::int32_t clearTimeSec = 0;
  std::int32_t score = 0;
  std::int64_t highScore = 0;
  std::int64_t totalScore = 0;

  // Accumulating rounds is not part of this game yet; records are accepted and dropped.
  void Add(const History& /*data*/) {}
};

}  // namespace concent
