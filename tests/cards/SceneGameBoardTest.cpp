/*
 * These tests drive the card board frame by frame through its deal, pair checks, clearing and
 * teardown, and read the outcome from card states, labels, sounds and the children of the grid.
 * Some run the board's End and Begin routines directly; the others enter through a game. BeginGame
 * returns with the deal still running, which the timing and interruption tests need, while
 * StartGame returns with cards ready to turn. Sounds() hands over the keys gathered since its last
 * call, so a bare call discards earlier ones before a count. Waits are in frames at 60 a second,
 * so a half-second settle lasts about 30.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "cards/CardsFixture.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "frame/ui/Style.h"

namespace {

using concent::Card;
using concent::eGameDifficulty;
using concent::eGameMode;
using State = concent::SceneGame::eGameState;

class SceneGameBoardTest : public testing_support::CardsFixture {
 protected:
  // Checks the dealt board against its difficulty's size, cell, effect scale and pairing.
  void ExpectBoardOf(eGameDifficulty d) {
    // The card count is a column of its own because it is not always side × side: 5 × 5 is 25, an
    // odd number that cannot be dealt in pairs, and the normal board has 26.
    struct Size {
      size_t cards;
      int side;
      float cell, scale;
    };
    const std::map<eGameDifficulty, Size> sizes{{eGameDifficulty::EASY, {16, 4, 260, 1.0f}},
                                                {eGameDifficulty::NORMAL, {26, 5, 208, 0.6f}},
                                                {eGameDifficulty::HARD, {36, 6, 170, 0.4f}}};
    // The table has no row for RANDOM, and at() throws on a missing key, so callers pass the
    // difficulty that was really dealt.
    const Size& s = sizes.at(d);
    // A failed ASSERT leaves this helper but not the test that called it, so a loop over
    // difficulties goes on to its next board.
    ASSERT_EQ(board->Cards().size(), s.cards);
    EXPECT_EQ(board->BOARD_CELL_H(), s.side);
    EXPECT_EQ(board->BOARD_CELL_V(), s.side);
    auto* grid = Find("BoardGrid").GetComponent<engine::GridLayoutGroup>();
    EXPECT_EQ(grid->cellSize.x, s.cell);
    EXPECT_EQ(grid->cellSize.y, s.cell);
    EXPECT_EQ(grid->columns, s.side);
    // Scales such as 0.6 and 0.4 have no exact binary form, so they are compared with a float
    // tolerance; the cell sizes are whole numbers and can be compared exactly.
    for (auto& effect : board->CollectEffects()) EXPECT_FLOAT_EQ(effect.Get()->LocalScale().x, s.scale);
    std::map<int, int> types;
    for (auto& card : board->Cards()) {
      // A slot holds null until its card has been dealt, so this must pass before the card is
      // read.
      ASSERT_NE(card.Get(), nullptr);
      types[card.Get()->CardType] += 1;
      EXPECT_NE(card.Get()->m_frontImage.Get()->sprite, nullptr) << "every type has its face";
    }
    // Together with the count of two below, this rules out a type dealt twice over: on 16 cards,
    // one type on four cards would leave 7 types instead of 8.
    EXPECT_EQ(types.size(), s.cards / 2);
    for (auto [type, n] : types) {
      EXPECT_EQ(n, 2) << "type " << type;
      // The hard board needs 18 different types for its 36 cards, so the 20 allowed here leave two
      // spare.
      EXPECT_TRUE(type >= 0 && type < 20);
    }
  }
};

TEST_F(SceneGameBoardTest, EachDifficultyDealsItsSizeOfBoardInPairs) {
  for (auto d : {eGameDifficulty::EASY, eGameDifficulty::NORMAL, eGameDifficulty::HARD}) {
    SCOPED_TRACE(static_cast<int>(d));
    // The choice is set before Begin runs, and the board then reports what it dealt in
    // CurrentBoardDifficulty, which is checked against it below.
    info->Difficulty = d;
    board->StartRoutine(board->End());
    board->StartRoutine(board->Begin());
    ASSERT_TRUE(StepUntil([&] { return Dealt(); }, 200));
    EXPECT_EQ(info->CurrentBoardDifficulty, d);
    ExpectBoardOf(d);
  }
}

TEST_F(SceneGameBoardTest, TheDealTakesItsBeatsPerCard) {
  BeginGame(eGameMode::ONE_MATCH, eGameDifficulty::EASY);
  // 4 long beats and 12 short ones: 0.64 seconds. A wait ends on the first frame that reaches it, so at
  // 60 frames a second a long beat takes 6 frames and a short one 2.
  int frames = 0;
  // The cap ends the loop if the deal never completes; the count is then 200 and the comparison
  // below fails.
  while (!Dealt() && frames < 200) {
    Step();
    ++frames;
  }
  // That is 48 frames, or 0.8 seconds. The excess over 0.64 comes from rounding each beat up to a
  // whole frame.
  EXPECT_EQ(frames, 4 * 6 + 12 * 2);
}

TEST_F(SceneGameBoardTest, RandomPicksOneOfTheThreeBoardsAndSizesItSo) {
  std::set<eGameDifficulty> seen;
  info->Difficulty = eGameDifficulty::RANDOM;
  for (int round = 0; round < 12; ++round) {
    board->StartRoutine(board->End());
    board->StartRoutine(board->Begin());
    ASSERT_TRUE(StepUntil([&] { return Dealt(); }, 200));
    ASSERT_NE(info->CurrentBoardDifficulty, eGameDifficulty::RANDOM);
    seen.insert(info->CurrentBoardDifficulty);
    ExpectBoardOf(info->CurrentBoardDifficulty);
  }
  // The pick goes to CurrentBoardDifficulty and leaves the setting at RANDOM; overwriting it would
  // fix every later round to the first pick.
  EXPECT_EQ(info->Difficulty, eGameDifficulty::RANDOM);
  // If the three boards are equally likely, twelve rounds all give the same one about once in
  // 177,000 runs, so asking for two kinds is steady where asking for three would be less so.
  EXPECT_GE(seen.size(), 2u);
}

TEST_F(SceneGameBoardTest, AMissShowsBothFacesHalfASecondAndBlocksAThirdTap) {
  StartGame(eGameMode::ONE_MATCH);
  const size_t other = Partner(0, false);
  TurnPair(0, other);
  EXPECT_EQ(Count(Sounds(), "incorrect"), 1) << "no chain to break";
  EXPECT_FALSE(Shown("ChainMissEffectObj"));
  EXPECT_FALSE(CardAt(0).m_backImage.Get()->Enabled()) << "the face still shows";
  // Finds a card outside the open pair: index 1, or 2 when card 0 was paired with card 1.
  size_t third = 1;
  while (third == other) ++third;
  TapCard(third);
  Step();
  EXPECT_EQ(CardAt(third).OpenCount(), 0);
  // With the single step above this makes 31 frames since the miss, just past the half second.
  Step(30);
  EXPECT_TRUE(CardAt(0).m_backImage.Get()->Enabled());
  EXPECT_EQ(CardAt(0).State(), Card::eState::IDLE);
  EXPECT_EQ(CardAt(0).FlipState(), Card::eFlipState::BACK);
  TapCard(third);
  Step();
  EXPECT_EQ(CardAt(third).OpenCount(), 1);
}

TEST_F(SceneGameBoardTest, AHitLetsTheNextCardTurnAndShowsItsChain) {
  StartGame(eGameMode::ONE_MATCH);
  const size_t mate = Partner(0, true);
  TurnPair(0, mate);
  EXPECT_EQ(CardAt(0).State(), Card::eState::COLLECT);
  EXPECT_EQ(CardAt(mate).State(), Card::eState::COLLECT);
  EXPECT_EQ(Count(Sounds(), "decision"), 1);
  EXPECT_EQ(TextOf("ChainText"), "") << "one hit is no chain yet";
  size_t third = 1;
  while (third == mate) ++third;
  TapCard(third);
  Step();
  EXPECT_EQ(CardAt(third).OpenCount(), 1) << "a hit does not hold up the next turn";
  TapCard(0);  // collected: face up for good
  Step();
  EXPECT_EQ(CardAt(0).OpenCount(), 1);
  TapCard(Partner(third, true));
  Step();
  // The chain counts the hits after the first, so this second hit in a row makes it 1.
  EXPECT_EQ(Score().Chain(), 1);
  EXPECT_EQ(TextOf("ChainText"), "1Chain");
  EXPECT_TRUE(Shown("ChainAnim"));
  Step(30);
  EXPECT_EQ(CardAt(0).State(), Card::eState::ERASE);
  EXPECT_FALSE(CardAt(0).m_baseImage.Get()->Enabled());
  EXPECT_TRUE(CardAt(0).gameObject().ActiveSelf()) << "an erased card keeps its cell";
}

TEST_F(SceneGameBoardTest, BreakingAChainClearsTheLabelAndSoundsTwice) {
  StartGame(eGameMode::ONE_MATCH);
  for (int pair = 0; pair < 3; ++pair) {
    HitNextPair();
    // Forty frames let the pair's half-second settle end before the next pair is turned.
    Step(40);
  }
  ASSERT_EQ(Score().Chain(), 2);
  EXPECT_EQ(TextOf("ChainText"), "2Chain");
  Sounds();
  // Three of the eight pairs are matched, so an unmatched card is sure to be found.
  size_t i = 0;
  while (CardAt(i).IsCorrected()) ++i;
  TurnPair(i, Partner(i, false));
  // One sound is for the miss and one for the broken chain; a miss without a chain gives just one.
  EXPECT_EQ(Count(Sounds(), "incorrect"), 2);
  EXPECT_EQ(TextOf("ChainText"), "");
  EXPECT_TRUE(Shown("ChainMissEffectObj"));
}

TEST_F(SceneGameBoardTest, ClearingTheBoardInOneMatchFinishesTheGame) {
  StartGame(eGameMode::ONE_MATCH);
  ClearBoard();
  EXPECT_GT(Score().PanelClearBonusScore(), 0);
  EXPECT_EQ(scene->GameState(), State::FINISH);
  EXPECT_TRUE(Shown("FinishObj"));
  EXPECT_EQ(board->Cards().size(), 16u) << "the last board stays until the scene ends";
}

TEST_F(SceneGameBoardTest, ClearingTheBoardInOtherModesDealsANewOne) {
  StartGame(eGameMode::NONE);
  // Kept for its address alone, to tell the new card in slot 0 from the old one; it is not read
  // after the board is cleared.
  const Card* first = &CardAt(0);
  ClearBoard();
  EXPECT_GT(Score().PanelClearBonusScore(), 0);
  // Dealt() is still true of the old board at first, so the changed address is needed too. Dealt()
  // stands first so that no card is asked for while slots are being refilled.
  ASSERT_TRUE(StepUntil([&] { return Dealt() && &CardAt(0) != first; }, 200));
  EXPECT_EQ(scene->GameState(), State::PLAY);
  EXPECT_TRUE(Shown("PauseButton"));
  EXPECT_FALSE(CardAt(0).IsCorrected());
}

TEST_F(SceneGameBoardTest, ClearingTheBoardWithNoHandlerDoesNothingMore) {
  StartGame(eGameMode::NONE);
  board->OnNextGame = nullptr;
  ClearBoard();
  EXPECT_GT(Score().PanelClearBonusScore(), 0);
  EXPECT_TRUE(board->AllCardsCorrect());
  EXPECT_EQ(scene->GameState(), State::PLAY);
  // A full second gives an unwanted new deal time to show itself.
  Step(60);
  EXPECT_EQ(board->Cards().size(), 16u);
}

TEST_F(SceneGameBoardTest, EndWaitsForAPendingPairCheck) {
  StartGame(eGameMode::ONE_MATCH);
  TurnPair(0, Partner(0, false));
  ASSERT_EQ(board->PendingChecks(), 1);
  board->StartRoutine(board->End());
  // Ten frames are well inside the half-second settle, so End must still be waiting; the 30 after
  // them carry it past the end.
  Step(10);
  EXPECT_EQ(board->Cards().size(), 16u);
  Step(30);
  EXPECT_TRUE(board->Cards().empty());
  EXPECT_EQ(board->PendingChecks(), 0);
  // The slot list and the objects under the grid are separate, so both are checked for leftovers.
  EXPECT_EQ(Find("BoardGrid").Children().size(), 0u);
}

TEST_F(SceneGameBoardTest, LeavingDuringTheDealLeavesNoCardBehind) {
  BeginGame(eGameMode::ONE_MATCH);
  Step(10);
  ASSERT_FALSE(Dealt());
  manager->ChangeScene(game::eSceneType::SELECT);
  ASSERT_TRUE(StepUntil([&] { return manager->CurrentScene == game::eSceneType::SELECT && !Shown("SceneGame"); }));
  // The easy deal takes 48 frames and ten have gone, so a deal that survived the scene change
  // would have added its cards by now.
  Step(60);
  EXPECT_EQ(Find("BoardGrid").Children().size(), 0u);
  manager->ChangeScene(game::eSceneType::GAME);
  ASSERT_TRUE(StepUntil([&] { return Dealt(); }, 300));
  Step(60);
  // A card left from the broken-off deal would make this more than 16.
  EXPECT_EQ(Find("BoardGrid").Children().size(), 16u);
}

TEST_F(SceneGameBoardTest, EndDuringTheDealStopsIt) {
  BeginGame(eGameMode::ONE_MATCH);
  Step(10);
  board->StartRoutine(board->End());
  Step(60);
  EXPECT_EQ(Find("BoardGrid").Children().size(), 0u);
  EXPECT_TRUE(board->Cards().empty());
}

TEST_F(SceneGameBoardTest, ACardStillBeingDealtCannotBeTurned) {
  BeginGame(eGameMode::ONE_MATCH);
  // The first card is made at once and waits its beat before it gets its type and its place.
  auto& grid = Find("BoardGrid");
  ASSERT_EQ(grid.Children().size(), 1u);
  ASSERT_EQ(board->Cards()[0].Get(), nullptr);
  // Its slot is still null, so the card can be reached only through the grid's children.
  auto* pending = grid.Children().front()->GetComponent<Card>();
  Sounds();
  Tap(pending->gameObject());
  Step();
  EXPECT_EQ(pending->OpenCount(), 0);
  EXPECT_EQ(pending->FlipState(), Card::eFlipState::BACK);
  EXPECT_EQ(Count(Sounds(), "card"), 0);
  ASSERT_TRUE(StepUntil([&] { return Dealt(); }, 200));
  EXPECT_EQ(board->PendingChecks(), 0);
}

TEST_F(SceneGameBoardTest, NothingCoversACardOnAnyBoardAndThePointsPopUpOverTheHitPair) {
  for (auto d : {eGameDifficulty::EASY, eGameDifficulty::NORMAL, eGameDifficulty::HARD}) {
    SCOPED_TRACE(static_cast<int>(d));
    StartGame(eGameMode::ONE_MATCH, d);
    Step();
    for (auto& card : board->Cards()) {
      const engine::RectF r = card.Get()->gameObject().WorldRect();
      // The chain label is measured as it pops in, at its largest.
      for (const char* other : {"PauseButton", "BackButton", "Hud", "ChainAnim"})
        EXPECT_FALSE(r.Overlaps(Find(other).WorldRect())) << card.Get()->gameObject().Name() << " under " << other;
      EXPECT_GE(r.y, game::style::kBannerBand) << "clear of the top banner";
      EXPECT_LE(r.y + r.h, 1920 - game::style::kBannerBand) << "clear of the bottom banner";
    }
    const size_t mate = Partner(0, true);
    TurnPair(0, mate);
    const engine::Vec2 a = CardAt(0).gameObject().WorldRect().Center();
    const engine::Vec2 b = CardAt(mate).gameObject().WorldRect().Center();
    const engine::Vec2 popup = Find("ScoreTransform").WorldRect().Center();
    // The popup sits at the midpoint of the two cards; half a unit absorbs float rounding.
    EXPECT_NEAR(popup.x, (a.x + b.x) / 2, 0.5f);
    EXPECT_NEAR(popup.y, (a.y + b.y) / 2, 0.5f);
  }
}

}  // namespace
