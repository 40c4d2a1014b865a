#include <gtest/gtest.h>

#include <string>

#include "shared/DifficultyFacts.h"
#include "shared/ModeFacts.h"

namespace {

using concent::DifficultyFacts;
using concent::eGameDifficulty;
using concent::eGameModeSelect;
using concent::eGameTime;
using concent::ModeFacts;

// A choice outside the enums (a tab index gone wrong) reads as no choice: no names, no board, no bonus, no limit.
TEST(ChoiceFactsTest, AValueOutsideTheEnumReadsAsNoChoiceInsteadOfAnotherRow) {
  for (int value : {-1, 4, 1000}) {
    SCOPED_TRACE(value);
    const DifficultyFacts& difficulty = DifficultyFacts::Of(static_cast<eGameDifficulty>(value));
    EXPECT_EQ(std::string(difficulty.idName), "");
    EXPECT_EQ(std::string(difficulty.labelKey), "");
    EXPECT_EQ(difficulty.cards, 0);
    EXPECT_EQ(difficulty.panelClearBonus, 0);
    const ModeFacts& mode = ModeFacts::Of(static_cast<eGameModeSelect>(value));
    EXPECT_EQ(std::string(mode.idName), "");
    EXPECT_EQ(std::string(mode.labelKey), "");
    EXPECT_EQ(mode.limitSeconds, 0);
    EXPECT_EQ(ModeFacts::LimitSeconds(static_cast<eGameTime>(value)), 0);
  }
  EXPECT_EQ(std::string(DifficultyFacts::Of(eGameDifficulty::RANDOM).idName), "RANDOM") << "the last row is in";
  EXPECT_EQ(ModeFacts::LimitSeconds(eGameTime::MIN_5), 300);
}

}  // namespace
