#include <cmath>
#include <memory>
#include <string>

#include "shooter/Enemy.h"
#include "shooter/FieldRenderer.h"
#include "shooter/MoveStraightOftenReturn.h"
#include "shooter/MoveStraightWithSinCurve.h"
#include "shooter/StageManager.h"
#include "shooter/Zako03.h"
#include "support/ShooterFieldFixture.h"

namespace {

using engine::Vec3;

// Movement patterns on a bare object, stepped once per frame as the enemy manager steps them.
class MovementTest : public testing_support::EngineFixture {
 protected:
  engine::GameObject& Mover() { return world().CreateObject("Mover"); }
  void Run(stg01::CharacterMove& move, int frames) {
    for (int i = 0; i < frames; ++i) {
      Step();
      move.Update();
    }
  }
};

TEST_F(MovementTest, ReturnerGoesAheadTurnsForASecondAndComesBack) {
  engine::GameObject& o = Mover();
  stg01::MoveStraightOftenReturn move(o, 10, 2);
  // 2 s ahead at 10 units a second: the step's clock is read before it is advanced, so the turn begins in
  // the frame after the one that completes 2 s.
  Run(move, 121);
  EXPECT_NEAR(o.LocalPosition().z, 20, 0.2f);
  EXPECT_EQ(move.step.Get(), 1);

  const Vec3 turnStart = o.LocalPosition();
  Run(move, 60);  // the turn: it stays where it is
  EXPECT_EQ(move.step.Get(), 2);
  EXPECT_NEAR(o.LocalPosition().z, turnStart.z, 1e-4);
  EXPECT_LT(o.Forward().z, 0);  // turned more than half way back

  Run(move, 60);
  EXPECT_LT(o.LocalPosition().z, turnStart.z - 3);
}

TEST_F(MovementTest, SinCurveKeepsItsAngleWithinOneTurnEvenWhenAFrameAddsSeveral) {
  engine::GameObject& o = Mover();
  stg01::MoveStraightWithSinCurve move(o, 10, 10);
  EXPECT_GE(move.sinSpeed, 30);
  EXPECT_LE(move.sinSpeed, 90);
  for (float speed : {90.0f, 21600.0f, 90000.0f}) {  // up to 1500 degrees in one frame
    move.sinSpeed = speed;
    for (int i = 0; i < 30; ++i) {
      Run(move, 1);
      ASSERT_GE(move.sinVal, 0);
      ASSERT_LE(move.sinVal, 360) << "speed " << speed;
    }
  }
  // The weave is sideways of the straight line, never more than its width.
  EXPECT_NEAR(o.LocalPosition().z, move.pos.z, 1e-3);
  EXPECT_LE(std::fabs(o.LocalPosition().x - move.pos.x), 10.0f + 1e-3f);
}

class EnemySpawnTest : public shooter_test::FieldFixture {
 protected:
  void SetUp() override {
    FieldFixture::SetUp();
    BuildField();
    ship->m_playerCamera = nullptr;  // no shots: only the spawning is watched
  }
  int Spawns() const {
    std::lock_guard lock(logMutex);
    int n = 0;
    for (auto& l : logLines) n += l.text.rfind("enemy:spawn ", 0) == 0;
    return n;
  }
  // The first copy of the type that spawns.
  stg01::Enemy* Active() {
    auto* o = field->FindDescendant("Zako03");
    return o ? o->GetComponent<stg01::Enemy>() : nullptr;
  }
};

TEST_F(EnemySpawnTest, FirstSpawnWhenTheSummedFrameTimesReachTwoSeconds) {
  Step(119);
  EXPECT_EQ(Spawns(), 0);
  Step();
  EXPECT_EQ(Spawns(), 1);
  EXPECT_EQ(enemies->ActiveCount(), 1u);
}

TEST_F(EnemySpawnTest, IntervalDriftsWithinHalfASecondAndTwo) {
  float low = 2, high = 0;
  for (int i = 0; i < 60 * 60; ++i) {
    Step();
    low = std::min(low, enemies->Director().NextInterval());
    high = std::max(high, enemies->Director().NextInterval());
  }
  EXPECT_GE(low, 0.5f);
  EXPECT_LE(high, 2.0f);
  EXPECT_LT(low, 1.5f);  // it did drift
}

TEST_F(EnemySpawnTest, DeadAndDepartedCopiesAreReusedFromTheSpawnOrigin) {
  Step(120);
  stg01::Enemy* first = Active();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(enemies->CopyCount(), 1u);

  // Killed far from where it came in: the explosion is made, the copy is switched off and leaves the list.
  first->gameObject().SetLocalPosition({5, 0, 40});
  first->OnDamage(first->HP);
  EXPECT_FALSE(first->gameObject().ActiveSelf());
  EXPECT_EQ(enemies->ActiveCount(), 0u);
  EXPECT_TRUE(Logged("enemy:death 2"));
  EXPECT_EQ(enemies->DestroyedCount(), 1);

  // The next spawn takes the same copy and places it on an entry line, not at (5, 40).
  while (enemies->ActiveCount() == 0) Step();
  EXPECT_EQ(enemies->CopyCount(), 1u);
  EXPECT_TRUE(first->gameObject().ActiveSelf());
  const Vec3 p = first->gameObject().LocalPosition();
  const bool side = std::fabs(std::fabs(p.x) - 38) < 1.5f && p.z >= 7 && p.z <= 75;
  const bool far = std::fabs(p.z - 100) < 1.5f && p.x >= -31 && p.x <= 30;
  EXPECT_TRUE(side || far) << p.x << "," << p.z;
  EXPECT_EQ(first->HP, 20);

  // Sent off the field (its weave follows its own straight line): gone from the list, off, free again.
  dynamic_cast<stg01::MoveStraightWithSinCurve&>(*first->Move).pos = {0, 0, -40};
  Step();
  EXPECT_FALSE(first->gameObject().ActiveSelf());
  EXPECT_TRUE(Logged("enemy:gone 2"));
  EXPECT_EQ(enemies->FindFreeEnemy(2), first);
}

TEST_F(EnemySpawnTest, ExplosionHitsKillInTwentyAndTheDeathExplodes) {
  Step(121);  // a new copy sets itself up again when its component starts, a frame after its spawn
  stg01::Enemy* enemy = Active();
  ASSERT_NE(enemy, nullptr);
  int hits = 0;
  while (enemy->gameObject().ActiveSelf() && hits < 25) {
    explosions->Create(enemy->gameObject().Position());
    Step();
    ++hits;
  }
  EXPECT_EQ(hits, 20);
  EXPECT_EQ(ship->NormaCount(), 80);
  EXPECT_EQ(ship->ShotRemaining(), 100);  // capped
  // Its own explosion joins the twenty made for it.
  EXPECT_EQ(explosions->PooledCount(), 21u);
}

TEST_F(EnemySpawnTest, ACopyKilledDuringItsDamageFlashComesBackInItsOwnColours) {
  Step(121);
  stg01::Enemy* enemy = Active();
  ASSERT_NE(enemy, nullptr);
  explosions->Create(enemy->gameObject().Position());
  Step();
  ASSERT_TRUE(enemy->ShipRenderer()->Overwritten()) << "the hit's flash is red";
  enemy->OnDamage(enemy->HP);
  ASSERT_FALSE(enemy->gameObject().ActiveSelf());
  while (enemies->ActiveCount() == 0) Step();
  ASSERT_TRUE(enemy->gameObject().ActiveSelf()) << "the same copy, from the pool";
  EXPECT_FALSE(enemy->ShipRenderer()->Overwritten());
}

// However many a script asks for, the field holds at most its cap of enemies, and says so once each time it
// fills up.
TEST_F(EnemySpawnTest, TheFieldHoldsAtMostItsCapOfEnemies) {
  const std::string full = "the field holds 300 enemies, as many as it can: no more are placed until some go";
  for (int i = 0; i < 1000; ++i) enemies->Spawn(2);
  EXPECT_EQ(enemies->ActiveCount(), stg01::EnemyManager::kMaxLiveEnemies);
  EXPECT_EQ(LoggedCount(full), 1);
  EXPECT_EQ(enemies->Spawn(1), nullptr);
  auto live = enemies->ActiveEnemies();
  for (auto& enemy : live) enemy->OnDamage(enemy->HP);
  EXPECT_EQ(enemies->ActiveCount(), 0u);
  for (int i = 0; i < 400; ++i) enemies->Spawn(1);
  EXPECT_EQ(enemies->ActiveCount(), stg01::EnemyManager::kMaxLiveEnemies);
  EXPECT_EQ(LoggedCount(full), 2);
}

// A stage script that places thousands of enemies in one step and a thousand every frame after: the field
// stays at its cap, the log says so once, and the stage goes on.
TEST_F(EnemySpawnTest, AFloodOfEnemiesFromTheStageScriptStopsAtTheCap) {
  auto* stage = gamelib::InstanceHolder<stg01::StageManager>::Instance();
  ASSERT_NE(stage, nullptr);
  stage->Script().SetOverride("flood",
                              "function main() for i = 1, 2000 do STG.CreateEnemy(2, 0, 60) end "
                              "while true do for i = 1, 1000 do STG.CreateEnemy(2, 0, 60) end STG.Wait(0) end end");
  stage->StartRoutine(stage->Init(1, 1));
  Step(5);
  EXPECT_EQ(enemies->ActiveCount(), stg01::EnemyManager::kMaxLiveEnemies);
  EXPECT_LE(enemies->CopyCount(), stg01::EnemyManager::kMaxLiveEnemies);
  EXPECT_EQ(LoggedCount("the field holds 300 enemies, as many as it can: no more are placed until some go"), 1);
  EXPECT_TRUE(stage->Script().Player().IsRunning());
}

}  // namespace
