/*
 * Plays rounds on a ScoreManager wired by hand to a popup text, transform and animator, and checks
 * points, chain bonuses, board-clear bonuses and the displayed score. The total changes at once
 * inside the call that awards points, while the displayed score follows it frame by frame, so
 * tests of the display must step the engine. Starting a round again clears totals, counts and
 * display, which lets one object serve several cases.
 */
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "library/InstanceHolder.h"
#include "results/ScoreManager.h"
#include "shared/GameSharedInfo.h"
#include "support/EngineFixture.h"

namespace {

using concent::eGameDifficulty;
using concent::ScoreManager;

class ScoreManagerTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    info = &world().CreateObject("Services").AddComponent<concent::GameSharedInfo>();
    engine::GameObject& o = world().CreateObject("ScoreManager");
    score = &o.AddComponent<ScoreManager>();
    engine::GameObject& popup = o.AddChild("Popup");
    score->m_scoreText = &popup.AddComponent<engine::Text>();
    score->m_scoreTransform = &popup;
    auto& anim = popup.AddComponent<engine::Animator>();
    // The callback sees the clip's position p, so counting p == 0 counts starts of the clip. The
    // chain test expects three after three awards without stepping a frame, so position 0 has to
    // be sampled as soon as the clip starts.
    anim.AddClip("Play", 0.5, [this](engine::GameObject&, float p) {
      if (p == 0) ++plays;
    });
    score->m_scoreAnim = &anim;
    score->OnGameStart();
  }
  std::string Popup() const { return score->m_scoreText->text; }
  // The displayed score on each of the next frames, until it stops changing.
  std::vector<int> CountUp() {
    std::vector<int> shown;
    for (int i = 0; i < 40; ++i) {
      Step();
      // A repeated value means the count has ended; it is left out, so a total of 3 gives {1, 2,
      // 3}. The limit of 40 frames ends the loop if the display keeps changing.
      if (!shown.empty() && shown.back() == score->DispScore()) break;
      shown.push_back(score->DispScore());
    }
    return shown;
  }

  concent::GameSharedInfo* info = nullptr;
  ScoreManager* score = nullptr;
  int plays = 0;
};

TEST_F(ScoreManagerTest, RegistersItself) { EXPECT_EQ(gamelib::InstanceHolder<ScoreManager>::Instance(), score); }

TEST_F(ScoreManagerTest, ChainsGrowTheBonusAndAMissBreaksThem) {
  score->Correct({10, 20, 30});
  EXPECT_EQ(score->TotalScore(), 100);
  EXPECT_EQ(score->BasicScore(), 100);
  EXPECT_FALSE(score->IsChain());
  EXPECT_EQ(Popup(), "100");
  EXPECT_EQ(score->m_scoreTransform->rect.anchoredPosition.x, 10);
  EXPECT_EQ(score->m_scoreTransform->rect.anchoredPosition.y, 20);

  // The second hit in a row is the first link: 100 basic points plus 500 x 1 make 600. The next
  // one adds 100 + 500 x 2 = 1100, so the total goes 100, 700, 1800 and the bonus sum 500, 1500.
  score->Correct({});
  EXPECT_EQ(score->TotalScore(), 700);
  EXPECT_EQ(score->Chain(), 1);
  EXPECT_EQ(score->ChainBonusScore(), 500);
  EXPECT_EQ(Popup(), "600");
  score->Correct({});
  EXPECT_EQ(score->TotalScore(), 1800);
  EXPECT_EQ(score->Chain(), 2);
  EXPECT_EQ(score->ChainBonusScore(), 1500);
  EXPECT_EQ(Popup(), "1100");
  EXPECT_EQ(plays, 3);

  score->Incorrect();
  EXPECT_EQ(score->Chain(), 0);
  EXPECT_EQ(score->TotalScore(), 1800);
  score->Correct({});
  EXPECT_EQ(Popup(), "100");
  EXPECT_EQ(score->TotalScore(), 1900);

  // What the play history keeps of it: four pairs, two misses, the longest chain of two links.
  score->Incorrect();
  const concent::History round = score->RoundHistory();
  EXPECT_EQ(round.eraseCount, 4);
  EXPECT_EQ(round.missCount, 2);
  EXPECT_EQ(round.maxChain, 2);
  EXPECT_EQ(round.score, 1900);
  score->OnGameStart();
  EXPECT_EQ(score->RoundHistory().missCount, 0) << "a new round starts its own count";
}

TEST_F(ScoreManagerTest, BoardClearBonusFollowsTheBoardDifficulty) {
  struct Case {
    eGameDifficulty difficulty;
    int bonus;
  };
  for (Case c : {Case{eGameDifficulty::EASY, 1000}, Case{eGameDifficulty::NORMAL, 3000},
                 Case{eGameDifficulty::HARD, 5000}, Case{eGameDifficulty::RANDOM, 0}}) {
    info->CurrentBoardDifficulty = c.difficulty;
    score->OnGameStart();
    score->Correct({});
    // Drops the lines written so far, so that the two counted below come from the PanelClear
    // calls.
    logLines.clear();
    score->PanelClear();
    score->PanelClear();
    EXPECT_EQ(score->TotalScore(), 100 + 2 * c.bonus);
    EXPECT_EQ(score->PanelClearBonusScore(), 2 * c.bonus);
    EXPECT_EQ(score->Chain(), 0);
    ASSERT_EQ(logLines.size(), 2u);
    EXPECT_EQ(logLines[0].level, engine::LogLevel::Warning);
    // The second number is the sum of the board-clear bonuses, not the total score.
    EXPECT_EQ(logLines[0].text, engine::Format("PanelClear bonus = {0}, total = {1}", c.bonus, c.bonus));
    EXPECT_EQ(logLines[1].text, engine::Format("PanelClear bonus = {0}, total = {1}", c.bonus, 2 * c.bonus));
  }
}

TEST_F(ScoreManagerTest, DisplayCountsUpInFifthsOfTheDistance) {
  struct Case {
    int total;
    std::vector<int> shown;
  };
  // The step is the starting distance divided by five, rounded down but at least 1, and it stays
  // fixed for the whole count: 14 / 5 gives 2 and takes seven frames, while 3 / 5 gives 0 and is
  // raised to 1.
  for (const Case& c : {Case{100, {20, 40, 60, 80, 100}}, Case{3, {1, 2, 3}}, Case{12, {2, 4, 6, 8, 10, 12}},
                        Case{14, {2, 4, 6, 8, 10, 12, 14}}}) {
    score->OnGameStart();
    score->SetTotalScore(c.total);
    EXPECT_EQ(CountUp(), c.shown) << c.total;
  }
}

TEST_F(ScoreManagerTest, PointsDuringACountUpContinueFromTheShownValue) {
  score->SetTotalScore(100);
  Step(2);
  ASSERT_EQ(score->DispScore(), 40);
  score->SetTotalScore(140);  // 100 left: steps of 20
  EXPECT_EQ(CountUp(), (std::vector<int>{60, 80, 100, 120, 140}));
}

TEST_F(ScoreManagerTest, StartingARoundStopsTheCountUpAtZero) {
  score->SetTotalScore(100);
  Step(2);
  score->OnGameStart();
  EXPECT_EQ(score->DispScore(), 0);
  // A count-up still running would move the display off zero within these frames.
  Step(3);
  EXPECT_EQ(score->DispScore(), 0);
  EXPECT_EQ(score->TotalScore(), 0);
}

}  // namespace
