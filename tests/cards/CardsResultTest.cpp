#include <gtest/gtest.h>

#include <string>

#include "cards/CardsFixture.h"
#include "engine/runtime/Engine.h"

namespace {

using concent::eGameMode;
using State = concent::SceneGame::eGameState;

// One-match rounds on the easy board, played to their result.
class CardsResultTest : public testing_support::CardsFixture {
 protected:
  // Clears the board, missing once halfway when `miss` (which breaks the chain and so lowers the score), and
  // waits for the result and the store's answer about the best.
  void PlayToResult(bool miss) {
    ASSERT_TRUE(StepUntil([&] { return Dealt() && scene->GameState() == State::PLAY; }, 300));
    const size_t half = board->Cards().size() / 4;
    ClearBoard(half);  // the first half of the pairs
    if (miss) {
      size_t i = 0;
      while (CardAt(i).IsCorrected()) ++i;
      TurnPair(i, Partner(i, false));
      Step(40);
    }
    ClearBoard(half);  // the rest
    ASSERT_TRUE(StepUntil([&] { return Shown("CardsResult"); }, 300));
    Step(5);
  }
  void Press(engine::Key key) {
    eng->QueueKey({key, true});
    eng->QueueKey({key, false});
    Step();
  }
  bool MarkShown() { return Shown("CardsResult/NewBestLabel"); }
};

TEST_F(CardsResultTest, TheResultShowsTheRoundsNumbersAndTheBonusPopsUpOnTheBoard) {
  StartGame(eGameMode::ONE_MATCH);
  ClearBoard();
  EXPECT_TRUE(Shown("BoardClearEffectObj")) << "the board-clear bonus pops up when it is given";
  EXPECT_EQ(TextOf("BoardClearBonus"), "+" + std::to_string(Score().PanelClearBonusScore()));
  EXPECT_FALSE(Shown("CardsResult")) << "the FINISH! banner comes first";
  ASSERT_TRUE(StepUntil([&] { return Shown("CardsResult"); }, 300));
  EXPECT_FALSE(Shown("FinishObj"));
  EXPECT_FALSE(Shown("BoardGrid")) << "the result takes the board's place";
  EXPECT_TRUE(Shown("UIFotter")) << "the way back";
  // Eight hits in a row: 800, chain bonuses of 500 × (1 + … + 7), the easy board's 1,000.
  EXPECT_EQ(TextOf("CardsResult/ResultScore"), "15800");
  EXPECT_EQ(TextOf("CardsResult/ResultPairs"), "8");
  EXPECT_EQ(TextOf("CardsResult/ResultMaxChain"), "7");
  EXPECT_EQ(TextOf("CardsResult/ResultMisses"), "0");
  EXPECT_EQ(TextOf("CardsResult/ResultChainBonus"), "14000");
  EXPECT_EQ(TextOf("CardsResult/ResultPanelBonus"), "1000");
  EXPECT_EQ(TextOf("CardsResult/ResultTime"), TextOf("TimeCount"));
}

// First round: a best with nothing before it. A better one: a best over the first. An equal one: no best.
// The retries go by R, then by Enter on the fresh result.
TEST_F(CardsResultTest, TheNewBestMarkShowsForAFirstAndABetterRoundButNotForAnEqualOne) {
  StartGame(eGameMode::ONE_MATCH);
  PlayToResult(true);
  const std::string first = TextOf("CardsResult/ResultScore");
  EXPECT_EQ(TextOf("CardsResult/ResultMisses"), "1");
  ASSERT_TRUE(MarkShown());
  EXPECT_FALSE(Shown("NewBestLabel/PreviousBest")) << "no best before the first round";

  Press(engine::Key::R);
  PlayToResult(false);
  ASSERT_GT(std::stoi(TextOf("CardsResult/ResultScore")), std::stoi(first));
  ASSERT_TRUE(MarkShown());
  EXPECT_TRUE(Shown("NewBestLabel/PreviousBest"));
  EXPECT_EQ(TextOf("NewBestLabel/PreviousBest/Value"), first);

  Press(engine::Key::Return);
  EXPECT_TRUE(StepUntil([&] { return !Shown("CardsResult"); }, 120)) << "Enter on a fresh result retries";
  PlayToResult(false);
  EXPECT_FALSE(MarkShown()) << "equal to the best is no new best";
}

TEST_F(CardsResultTest, RIsNoRetryWhileTheRoundIsPlayed) {
  StartGame(eGameMode::ONE_MATCH);
  HitNextPair();
  Press(engine::Key::R);
  Step(40);
  EXPECT_EQ(scene->GameState(), State::PLAY);
  EXPECT_EQ(Score().TotalScore(), Score().BASIC_ERASE_SCORE) << "the round goes on";
}

}  // namespace
