#pragma once

#include <string_view>
#include <vector>

#include "shooter/StageNumber.h"

namespace platform {
struct ModeStats;
}

namespace stg01 {

class StageSeries;

// The furthest stage the player has reached: one played, or the one after a stage cleared. The play history
// tells it at the shooter's start; the stages played since raise it, also those the history has not stored yet.
class StageProgress {
 public:
  // A stage was begun (not cleared) or cleared.
  void Played(StageNumber stage, bool cleared, const StageSeries& series);
  // The play history's statistics: every stage it keeps of the game, each as played and as cleared.
  void Heard(const std::vector<platform::ModeStats>& stats, std::string_view game, const StageSeries& series);
  // Stage 0-0 before any is reached.
  StageNumber Furthest() const { return furthest_; }

 private:
  StageNumber furthest_{0, 0};
};

}  // namespace stg01
