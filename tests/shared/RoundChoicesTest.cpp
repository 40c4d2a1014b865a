/*
 * Checks that a round's choices survive being written as text and read back, and that Parse gives
 * nothing for texts that ToString would not write.
 */
#include <gtest/gtest.h>

#include <string>

#include "shared/RoundChoices.h"

namespace {

using concent::RoundChoices;

TEST(RoundChoicesTest, ChoicesReadBackAsThemselves) {
  RoundChoices standard;
  RoundChoices practice;
  practice.difficulty = concent::eGameDifficulty::RANDOM;
  practice.modeSelect = concent::eGameModeSelect::MIN_5;
  practice.puzzleSide = 5;
  practice.puzzleFace = 2;
  // The set-up is optional, so it needs a value before its fields can be set.
  practice.practice = concent::PracticeSetup{};
  practice.practice->operators = 0b0011;
  practice.practice->largest = 20;
  practice.practice->seconds = 0;
  practice.firstStepCounted = true;
  for (const RoundChoices& choices : {standard, practice}) {
    const auto read = RoundChoices::Parse(choices.ToString());
    // Stops before the dereference below, which is undefined on an empty optional.
    ASSERT_TRUE(read) << choices.ToString();
    EXPECT_EQ(*read, choices) << choices.ToString();
  }
  // A round trip alone would not notice a key renamed in both directions; the literal text does.
  // Without a practice set-up no practice item is written.
  EXPECT_EQ(standard.ToString(), "difficulty=0;mode=0;time=0;select=0;board=0;side=3;face=0;first=0");
}

TEST(RoundChoicesTest, ATextItDoesNotWriteIsNone) {
  // The last rows each alter the standard text in one place: a closing semicolon, an operator x, a
  // flag of 2, and a character left over after a number.
  for (const char* text : {"", "difficulty=0", "difficulty=9;mode=0;time=0;select=0;board=0;side=3;face=0",
                           "difficulty=0;mode=0;time=0;select=0;board=0;side=7;face=0",
                           "mode=0;difficulty=0;time=0;select=0;board=0;side=3;face=0",
                           "difficulty=0;mode=0;time=0;select=0;board=0;side=3;face=0;first=0;",
                           "difficulty=0;mode=0;time=0;select=0;board=0;side=3;face=0;first=0;practice=ops=x",
                           "difficulty=0;mode=0;time=0;select=0;board=0;side=3;face=0;first=2",
                           "difficulty=0;mode=0;time=0;select=0;board=0;side=3;face=0;first=0x"})
    EXPECT_FALSE(RoundChoices::Parse(text)) << text;
}

}  // namespace
