#include <fstream>
#include <functional>
#include <string>

#include "shooter/Enemy.h"
#include "support/ShooterScreenFixture.h"

namespace {

using stg01::SceneGameShooter;

class StageScreenTest : public shooter_test::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    Start("");
  }
  engine::Vec3 FirstEnemyAt() { return Find("Zako03").Position(); }
};

TEST_F(StageScreenTest, Stage1sScriptPlacesItsEnemiesBesideTheDirectorsOwn) {
  EXPECT_TRUE(Logged("enemy:spawn 1 -12 95"));
  Step(120);
  EXPECT_TRUE(Logged("enemy:spawn 1 12 95"));
  EXPECT_TRUE(Shown("Zako02"));
  EXPECT_TRUE(Shown("Zako03"));  // the director's first, after 2 s
}

TEST_F(StageScreenTest, AStageWritersScriptPlaysInsteadOfTheStagesOwn) {
  const std::string path = (dir / "trial.lua").string();
  std::ofstream(path)
      << "function main()\n  STG.CreateEnemy(0, 7, 50)\n  STG.Wait(500)\n  STG.CreateEnemy(0, -7, 50)\nend\n";
  MakeEngine();
  ClearLog();  // what the stage's own script wrote in the set-up
  Start(path);
  EXPECT_TRUE(Logged("enemy:spawn 0 7 50"));
  EXPECT_FALSE(Logged("enemy:spawn 1 -12 95"));
  const engine::Vec3 at = Find("Zako01").Position();
  EXPECT_FLOAT_EQ(at.x, 7);
  Step(40);
  EXPECT_TRUE(Logged("enemy:spawn 0 -7 50"));
  EXPECT_LT(Find("Zako01").Position().z, at.z);  // on its way to the castle
}

TEST_F(StageScreenTest, PauseByButtonOrBackgroundStopsTheField) {
  Step(150);  // an enemy is on the field and shots are flying
  for (bool byButton : {true, false}) {
    SCOPED_TRACE(byButton ? "button" : "background");
    if (byButton)
      Tap(Find("SceneGameShooter/PauseButton"));
    else
      eng->services().SetBackground(true);
    Step();
    ASSERT_EQ(scene->GameState(), State::PAUSE);
    EXPECT_TRUE(Shown("SceneGameShooter/PauseObj"));
    Step();  // a weaving enemy shows the turn of its last frame of play
    const engine::Vec3 enemy = FirstEnemyAt();
    const engine::Vec3 ship = Ship().gameObject().Position();
    const float playTime = scene->PlayTime();
    Step(60);
    EXPECT_EQ(FirstEnemyAt(), enemy);
    EXPECT_EQ(Ship().gameObject().Position(), ship);
    EXPECT_EQ(scene->PlayTime(), playTime);

    if (!byButton) eng->services().SetBackground(false);
    Tap(Find("PauseObj/ResumeButton"));
    Step(2);
    EXPECT_EQ(scene->GameState(), State::PLAY);
    EXPECT_NE(FirstEnemyAt(), enemy);
    Step(30);
  }
}

TEST_F(StageScreenTest, NormaOrCastleEndsTheStageWithItsResult) {
  struct Case {
    std::function<void(StageScreenTest&)> end;
    std::string log, title;
    bool best;  // the first stage played is a best; the second, with as many enemies destroyed, is not
  } cases[] = {
      {[](StageScreenTest& t) {
         for (int i = 0; i < stg01::MyShip::kNorma; ++i) t.Ship().HealShoRemaining();
       },
       "stage:end cleared", "STAGE CLEAR", true},
      {[](StageScreenTest& t) { t.Castle().OnDamage(stg01::Catsle::kMaxHP); }, "stage:end lost", "CASTLE LOST", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.log);
    Step(30);
    c.end(*this);
    Step();
    EXPECT_EQ(scene->GameState(), State::FINISH);
    EXPECT_EQ(LoggedCount(c.log), 1);
    EXPECT_EQ(TextOf("ResultTitle"), c.title);
    EXPECT_NEAR(scene->PlayTime(), 31.0 / 60, 1.5 / 60);
    EXPECT_EQ(TextOf("ResultTime").rfind("00:00:5", 0), 0u) << TextOf("ResultTime");
    EXPECT_TRUE(Shown("RetryButton"));
    EXPECT_EQ(Shown("NextButton"), c.log == "stage:end cleared");  // the shipped series goes on after 1-1
    EXPECT_FALSE(Shown("SceneGameShooter/PauseButton"));
    // The field stands still behind the result; the footer follows a second later.
    const engine::Vec3 ship = Ship().gameObject().Position();
    Step(70);
    EXPECT_EQ(Ship().gameObject().Position(), ship);
    EXPECT_TRUE(Shown("UIFotter"));
    EXPECT_EQ(Shown("ResultObj/NewBestLabel"), c.best);
    c.end(*this);  // further hits or norma do not end it again
    Step();
    EXPECT_EQ(LoggedCount(c.log), 1);

    if (c.best) {
      Tap(Find("RetryButton"));
    } else {
      Key(engine::Key::R);  // R is RETRY too
    }
    ASSERT_TRUE(StepUntil([&] { return scene->GameState() == State::PLAY; }));
    EXPECT_FALSE(Shown("ResultObj"));
    EXPECT_EQ(TextOf("StageLabel"), "1-1");  // the same stage again
    EXPECT_EQ(LoggedCount("stage:start 1-1"), c.best ? 2 : 3);
    EXPECT_EQ(Castle().HP, stg01::Catsle::kMaxHP);
    EXPECT_EQ(Ship().NormaCount(), stg01::MyShip::kNorma);
    EXPECT_EQ(TextOf("Norma"), "100");
  }
}

TEST_F(StageScreenTest, RangeSwitchCyclesTheExplosionShapeOnTheButtonAndTheKey) {
  using R = stg01::Explosion::ERangeType;
  Step(30);
  const R expected[] = {R::BoxHolizontal, R::BoxVirtical, R::Sphere};
  for (R range : expected) {
    Tap(Find("SwitchButton"));
    Step(21);  // one click per 20 frames
    EXPECT_EQ(Ship().ExplosionType, range);
  }
  Key(engine::Key::X);
  Step();
  EXPECT_EQ(Ship().ExplosionType, R::BoxHolizontal);
}

TEST_F(StageScreenTest, LabelsShowTheCastleTheGaugeAndTheNorma) {
  Step(5);
  EXPECT_EQ(TextOf("CastleHP"), "100");
  EXPECT_EQ(TextOf("ShotGauge"), "100");
  EXPECT_EQ(TextOf("Norma"), "100");
  Ship().HealShoRemaining();
  Step();
  EXPECT_EQ(TextOf("Norma"), "99");
}

}  // namespace
