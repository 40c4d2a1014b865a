#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/layout/AppLayout.h"
#include "frame/SceneManager.h"
#include "library/InstanceHolder.h"
#include "shooter/SceneGameShooter.h"
#include "support/EngineFixture.h"
#include "support/ShooterPilot.h"

namespace {

using gamelib::InstanceHolder;
using testing_support::ShooterPilot;
using testing_support::StageRun;
using Hands = ShooterPilot::Hands;

// What the shipped stages are like to play over a fixed set of seeds, for a player who steers at the enemies
// and for one who never touches the screen. NUMBROOK_BALANCE_SEEDS widens the set for whoever tunes a stage;
// each survey prints its figures.
class StageBalanceTest : public testing_support::EngineFixture {
 protected:
  struct Survey {
    int runs = 0, cleared = 0;
    std::vector<double> seconds;  // of every run, to its end
    double Median() {
      std::sort(seconds.begin(), seconds.end());
      return seconds.empty() ? 0 : seconds[seconds.size() / 2];
    }
  };

  static std::string Shipped(const std::string& stage) {
    return std::string(NUMBROOK_TEST_ASSETS) + "/Script/" + stage + ".lua";
  }
  // A stage that sends nothing of its own: only the director's enemies come.
  std::string DirectorAlone() {
    std::string path = (dir / "alone.lua").string();
    std::ofstream(path) << "function main()\nend\n";
    return path;
  }

  static int Seeds() {
    const char* wide = std::getenv("NUMBROOK_BALANCE_SEEDS");
    return wide ? std::max(1, std::atoi(wide)) : 20;
  }

  Survey Play(const std::string& stageFile, Hands hands) {
    Survey survey;
    for (int seed = 1; seed <= Seeds(); ++seed) {
      const StageRun run = PlayOnce(stageFile, static_cast<std::uint64_t>(seed), hands);
      EXPECT_NE(run.outcome, StageRun::Outcome::Unfinished) << stageFile << ", seed " << seed;
      ++survey.runs;
      survey.cleared += run.outcome == StageRun::Outcome::Cleared;
      survey.seconds.push_back(run.seconds);
    }
    std::cout << stageFile << (hands == Hands::Steer ? ", steered: " : ", hands off: ") << survey.cleared << " of "
              << survey.runs << " cleared, median " << survey.Median() << " s\n";
    return survey;
  }

  StageRun PlayOnce(const std::string& stageFile, std::uint64_t seed, Hands hands) {
    MakeEngine(10, seed);
    app::layout::BuildApp(world(), {"shooter", "", stageFile});
    InstanceHolder<game::SceneManager>::Instance()->m_firstScene = game::eSceneType::GAME;
    auto* scene = world().Find("SceneGameShooter")->GetComponent<stg01::SceneGameShooter>();
    for (int i = 0; i < 600 && scene->GameState() != stg01::SceneGameShooter::eGameState::PLAY; ++i) Step();
    return ShooterPilot(*eng, hands).PlayStage();
  }
};

TEST_F(StageBalanceTest, TheFirstStageIsClearedBySteeringAndItsOwnEnemiesSpareTheCastle) {
  Survey steered = Play(Shipped("stg0101"), Hands::Steer);
  EXPECT_GE(steered.cleared * 3, steered.runs * 2);

  // Hands off, the castle stands as long as the director's enemies let it, no shorter: the stage's own
  // enemies are there to be hit, not to reach it. Steering is what clears it.
  Survey handsOff = Play(Shipped("stg0101"), Hands::Off);
  Survey directorAlone = Play(DirectorAlone(), Hands::Off);
  EXPECT_LE(handsOff.cleared * 3, handsOff.runs);
  EXPECT_GE(handsOff.Median(), directorAlone.Median() - 1.5);
}

TEST_F(StageBalanceTest, LaterStagesAreHarderAndTheLastIsClearedOnlyNowAndThen) {
  const int first = Play(Shipped("stg0101"), Hands::Steer).cleared;
  const int second = Play(Shipped("stg0102"), Hands::Steer).cleared;
  Survey last = Play(Shipped("stg0201"), Hands::Steer);
  EXPECT_LT(second, first);
  EXPECT_LT(last.cleared, second);
  EXPECT_LE(last.cleared * 3, last.runs);
}

// The shipped stages in a row, as a player who steers plays them: a lost stage is retried, a cleared one left
// by NEXT, until the last one says that every stage is cleared.
TEST_F(StageBalanceTest, APilotPlaysTheShippedStagesInARowToTheLast) {
  MakeEngine(10, 1);
  app::layout::BuildApp(world(), {"shooter", "", ""});
  InstanceHolder<game::SceneManager>::Instance()->m_firstScene = game::eSceneType::GAME;
  auto* scene = world().Find("SceneGameShooter")->GetComponent<stg01::SceneGameShooter>();
  auto playing = [&] { return scene->GameState() == stg01::SceneGameShooter::eGameState::PLAY; };
  std::vector<std::string> cleared;
  for (int round = 0; round < 60; ++round) {
    for (int i = 0; i < 120 && !playing(); ++i) Step();
    ASSERT_TRUE(playing()) << "round " << round;
    const std::string stage = TextOf("StageLabel");
    const StageRun run = ShooterPilot(*eng, Hands::Steer).PlayStage();
    ASSERT_NE(run.outcome, StageRun::Outcome::Unfinished) << stage;
    Step(10);
    if (run.outcome == StageRun::Outcome::Lost) {
      Tap(Find("RetryButton"));
      continue;
    }
    cleared.push_back(stage);
    if (!Shown("NextButton")) break;
    Tap(Find("NextButton"));
  }
  EXPECT_EQ(cleared, (std::vector<std::string>{"1-1", "1-2", "2-1"}));
  EXPECT_EQ(TextOf("ResultTitle"), "ALL STAGES CLEARED");
  EXPECT_EQ(LoggedCount("stage:start 1-1"), 1) << "the first stage is the gentle start: cleared at once";
}

}  // namespace
