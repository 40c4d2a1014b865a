#include "shared/DifficultyFacts.h"

#include "shared/EnumTable.h"

namespace concent {

namespace {

static_assert(InEnumOrder(kDifficultyFacts, &DifficultyFacts::difficulty));

// The enum has no value for "no choice"; nothing reads this row's `difficulty`.
constexpr DifficultyFacts kNone{eGameDifficulty::EASY, "", "", "", 0, 0, 0, 1.0f, 0};

}  // namespace

const DifficultyFacts& DifficultyFacts::Of(eGameDifficulty difficulty) {
  return RowOf(kDifficultyFacts, difficulty, kNone);
}

}  // namespace concent
