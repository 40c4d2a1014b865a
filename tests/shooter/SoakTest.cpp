#include <algorithm>

#include "engine/runtime/Engine.h"
#include "support/ShooterFieldFixture.h"

namespace {

// An hour of play at 60 frames a second, the field alone (the headless engine draws nothing): enemies keep
// coming, the ship keeps firing, the castle keeps being hit. What the field holds must not grow with time.
class SoakTest : public shooter_test::FieldFixture {
 protected:
  struct Counts {
    size_t components, colliders, enemyCopies, shots, explosions;
  };
  Counts Take() {
    return {world().ComponentCount(), eng->physics().ColliderCount(), enemies->CopyCount(), shots->ShotCount(),
            explosions->PooledCount()};
  }
};

TEST_F(SoakTest, AnHourOfPlayHoldsAsManyObjectsAsItsFirstMinutes) {
  constexpr int kFramesPerMinute = 60 * 60;
  BuildField();
  // The ship chases the enemies, so that its shots and explosions meet them; every ten seconds the enemy it
  // chases is finished off, so that deaths and their explosions come round too.
  Pointer(engine::PointerPhase::Down, kStickCentre.x, kStickCentre.y);
  Counts early{};
  size_t mostOnField = 0;
  for (int frame = 1; frame <= 60 * kFramesPerMinute; ++frame) {
    if (frame % 30 == 0) SteerAtFirstEnemy();
    if (frame % 600 == 0 && !enemies->ActiveEnemies().empty()) {
      stg01::Enemy& chased = *enemies->ActiveEnemies().front();
      chased.OnDamage(chased.HP);
    }
    Step();
    mostOnField = std::max(mostOnField, enemies->ActiveCount());
    if (frame == 10 * kFramesPerMinute) early = Take();
  }
  const Counts late = Take();
  EXPECT_EQ(eng->time().frameCount, 216000);
  EXPECT_GT(enemies->DestroyedCount(), 300);
  // Every enemy copy was needed: never more than were on the field at once. The pools stay at the size of
  // the busiest moment, which the first ten minutes already come close to.
  EXPECT_LE(late.enemyCopies, mostOnField);
  EXPECT_LE(late.enemyCopies, early.enemyCopies + 6);
  EXPECT_LE(late.shots, early.shots + 1);
  EXPECT_LE(late.explosions, early.explosions + 8);
  const size_t grownPools = (late.enemyCopies - early.enemyCopies) * 4 + (late.shots - early.shots) * 5 +
                            (late.explosions - early.explosions) * 7;
  // Nothing else is left behind: every other object and collider of the hour is gone or reused.
  EXPECT_LE(late.components, early.components + grownPools);
  EXPECT_LE(late.colliders, early.colliders + grownPools);
}

}  // namespace
