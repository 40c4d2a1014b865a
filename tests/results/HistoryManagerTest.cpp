/*
 * Runs rounds through HistoryManager into a score database in the scratch folder and reads them
 * back as per-mode statistics. Adding, reading and resetting all answer through callbacks that are
 * heard after a frame step, so each check on an answer comes after Step. The last test needs no
 * world: it checks the plain arithmetic of summing History records.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/games/GamesService.h"
#include "results/HistoryManager.h"
#include "shared/GameSharedInfo.h"
#include "support/EngineFixture.h"

namespace {

using concent::eHistoryType;
using concent::History;
using concent::HistoryManager;
using concent::RoundDetails;
using platform::ModeStats;

// Two rows as the program's table of games has them.
const concent::GameKind kCards{"cards", "", "", "", concent::eScoreBoards::PER_CHOICE};
const concent::GameKind kPuzzle{"puzzle", "", "", "", concent::eScoreBoards::NONE, true};

class HistoryManagerTest : public testing_support::EngineFixture {
 protected:
  // The base set-up runs first because the world and the scratch folder used below come from it.
  // The database path and settleEachFrame are set before HistoryManager is added and before any
  // round is recorded.
  void SetUp() override {
    EngineFixture::SetUp();
    auto& services = world().CreateObject("Services");
    info = &services.AddComponent<concent::GameSharedInfo>();
    auto& games = services.AddComponent<platform::GamesService>();
    games.databasePath = (dir / "data" / "scores.db").string();
    games.settleEachFrame = true;
    history = &services.AddComponent<HistoryManager>();
  }
  // The callback writes to a local, so the answer has to come within this one Step. No answer and
  // an empty history both return an empty vector.
  std::vector<ModeStats> Stats() {
    std::optional<std::vector<ModeStats>> read;
    history->ReadStats([&](const auto& stats) { read = stats; });
    Step();
    return read.value_or(std::vector<ModeStats>{});
  }
  concent::GameSharedInfo* info = nullptr;
  HistoryManager* history = nullptr;
};

TEST_F(HistoryManagerTest, RecordsEachGameUnderItsModeAndAnswersOnALaterFrame) {
  info->PickedGame = &kCards;
  info->Difficulty = concent::eGameDifficulty::HARD;
  info->GameModeSelect = concent::eGameModeSelect::MIN_3;
  History cards;
  cards.score = 4200;
  cards.maxChain = 6;
  cards.clearTimeSec = 180;
  std::vector<platform::RoundOutcome> heard;
  RoundDetails details;
  // The list is captured by reference and counts the calls, so a second answer for the same round
  // would fail the size check below.
  details.done = [&](const platform::RoundOutcome& outcome) { heard.push_back(outcome); };
  history->AddHistory(concent::HistoryTypeOf(info->GameModeSelect), cards, details);
  EXPECT_TRUE(heard.empty()) << "nothing waits for the file";
  Step();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_TRUE(heard[0].newBest);

  RoundDetails puzzle;
  // Naming a game here takes the place of the picked one: cards is still picked, yet this round
  // lands under puzzle, and with mode NORMAL rather than HARD.MIN_3.
  puzzle.game = &kPuzzle;
  puzzle.seconds = 41.5;
  History moves;
  moves.score = 33;
  history->AddHistory(eHistoryType::TOTAL, moves, puzzle);
  const auto stats = Stats();
  ASSERT_EQ(stats.size(), 2u);
  EXPECT_EQ(stats[0].game, "cards");
  EXPECT_EQ(stats[0].mode, "HARD.MIN_3");
  EXPECT_EQ(stats[0].bestChain, 6);
  EXPECT_DOUBLE_EQ(stats[0].secondsPlayed, 180.0) << "the round's clear time when no other is told";
  EXPECT_EQ(stats[1].game, "puzzle");
  EXPECT_EQ(stats[1].mode, "NORMAL");
  EXPECT_DOUBLE_EQ(*stats[1].bestSeconds, 41.5);
  EXPECT_TRUE(stats[1].fewerIsBetter);

  std::optional<bool> reset;
  history->ResetHistory([&](bool done) { reset = done; });
  Step();
  EXPECT_EQ(reset, true);
  EXPECT_TRUE(Stats().empty());
}

TEST(HistoryTest, AddingRoundsSumsTheCountsAndKeepsTheLargestChainAndBest) {
  History total;
  // The largest chain and score sit in the middle round, so keeping the first or the last value
  // would fail. The scores add up to 300 + 900 + 100 = 1300 while the best stays 900.
  for (auto [score, chain] : {std::pair{300, 2}, {900, 5}, {100, 1}}) {
    History round;
    round.eraseCount = 8;
    round.missCount = 1;
    round.maxChain = chain;
    round.clearTimeSec = 60;
    round.score = score;
    total.Add(round);
  }
  EXPECT_EQ(total.eraseCount, 24);
  EXPECT_EQ(total.missCount, 3);
  EXPECT_EQ(total.maxChain, 5);
  EXPECT_EQ(total.clearTimeSec, 180);
  EXPECT_EQ(total.highScore, 900);
  EXPECT_EQ(total.totalScore, 1300);
}

}  // namespace
