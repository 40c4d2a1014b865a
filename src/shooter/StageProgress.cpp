/*
 * Keeps the highest stage reached; Heard feeds each played row of the history through Played, so
 * both follow one rule.
 */
#include "shooter/StageProgress.h"

#include <algorithm>

#include "platform/games/ModeStats.h"
#include "shooter/StageSeries.h"

namespace stg01 {

void StageProgress::Played(StageNumber stage, bool cleared, const StageSeries& series) {
  // The maximum only rises, so replaying an old stage or hearing rows in another order changes
  // nothing. Clearing 1-2 in a series 1-1, 1-2, 2-1 gives 2-1.
  furthest_ = std::max(furthest_, stage);
  if (const StageSeries::Stage* next = cleared ? series.After(stage) : nullptr)
    furthest_ = std::max(furthest_, next->number);
}

void StageProgress::Heard(const std::vector<platform::ModeStats>& stats, std::string_view game,
                          const StageSeries& series) {
  for (const platform::ModeStats& mode : stats) {
    if (mode.game != game) continue;
    for (const platform::ModeStats::Stage& row : mode.stages)
      if (auto number = StageNumber::FromName(row.stage); number && row.played > 0)
        Played(*number, row.cleared > 0, series);
  }
}

}  // namespace stg01
