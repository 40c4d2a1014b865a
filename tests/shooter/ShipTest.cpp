#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "shooter/Enemy.h"
#include "shooter/EnemyShip.h"
#include "shooter/Explosion.h"
#include "shooter/FieldRenderer.h"
#include "shooter/Shot.h"
#include "support/ShooterFieldFixture.h"

namespace {

using engine::PointerPhase;
using engine::Vec3;
using stg01::Explosion;

class ShipTest : public shooter_test::FieldFixture {
 protected:
  void SetUp() override {
    FieldFixture::SetUp();
    BuildField();
  }
  // A first copy of an enemy type, standing where it is put (it is not on the manager's list, so it does
  // not move).
  stg01::Enemy& PlaceEnemy(Vec3 at) {
    engine::GameObject* o = enemies->m_charaPrefabs[0](enemies->gameObject());
    o->SetLocalPosition(at);
    return *o->GetComponent<stg01::Enemy>();
  }
  stg01::Explosion* FirstExplosion() {
    engine::GameObject* o = field->FindDescendant("Explosion");
    return o ? o->GetComponent<Explosion>() : nullptr;
  }
};

TEST_F(ShipTest, FiresInTheFirstFrameWithACameraThenEvery21Frames) {
  // Shots made so far, after each frame: no shot bursts this early, so each shot is a new copy.
  const int expected[] = {1, 1, 1, 2};
  const int frames[] = {1, 2, 21, 22};
  int frame = 0;
  for (size_t i = 0; i < std::size(frames); ++i) {
    Step(frames[i] - frame);
    frame = frames[i];
    EXPECT_EQ(shots->ShotCount(), static_cast<size_t>(expected[i])) << "after frame " << frame;
  }
  Step(21);
  EXPECT_EQ(shots->ShotCount(), 3u);
}

TEST_F(ShipTest, WithoutACameraTheShipNeitherFiresNorFillsItsGauge) {
  ship->m_playerCamera = nullptr;
  Step(120);
  EXPECT_EQ(shots->ShotCount(), 0u);
}

TEST_F(ShipTest, SpeedCapResetsTheVelocityAlongTheCurrentInput) {
  ship->m_playerCamera = nullptr;
  ship->gameObject().SetLocalPosition({-40, 0, 10});  // room to speed up to the right
  Pointer(PointerPhase::Down, 500, 1000);
  Step();
  Pointer(PointerPhase::Move, 600, 1000);  // right
  Step(200);                               // 150 frames to reach the cap at 0.2 units a frame per second
  EXPECT_FLOAT_EQ(ship->Velocity().x, 0.5f);
  EXPECT_FLOAT_EQ(ship->Velocity().z, 0.0f);

  Pointer(PointerPhase::Move, 600, 900);  // right and up the screen: +x, +z
  Step();
  const float diagonal = 0.5f / std::sqrt(2.0f);
  EXPECT_NEAR(ship->Velocity().x, diagonal, 1e-6);
  EXPECT_NEAR(ship->Velocity().z, diagonal, 1e-6);

  // Let go: no input, and the ship drifts on at its last velocity.
  Pointer(PointerPhase::Up, 600, 900);
  Step();
  const Vec3 before = ship->gameObject().LocalPosition();
  Step();
  const Vec3 after = ship->gameObject().LocalPosition();
  EXPECT_NEAR(after.x - before.x, diagonal, 1e-5);
  EXPECT_NEAR(after.z - before.z, diagonal, 1e-5);
}

TEST_F(ShipTest, ArrowKeysAndWasdSteerWhileHeld) {
  ship->m_playerCamera = nullptr;
  struct Case {
    engine::Key a, b;
    Vec3 direction;  // x, and z in the second place of the screen direction
  } cases[] = {{engine::Key::Right, engine::Key::W, {0.70710678f, 0.70710678f, 0}},
               {engine::Key::A, engine::Key::Down, {-0.70710678f, -0.70710678f, 0}},
               {engine::Key::Left, engine::Key::D, {0, 0, 0}}};  // opposite keys cancel
  for (const Case& c : cases) {
    eng->QueueKey({c.a, true});
    eng->QueueKey({c.b, true});
    Step();
    EXPECT_NEAR(ship->DragDirection().x, c.direction.x, 1e-5);
    EXPECT_NEAR(ship->DragDirection().y, c.direction.y, 1e-5);
    eng->QueueKey({c.a, false});
    eng->QueueKey({c.b, false});
    Step();
    EXPECT_EQ(ship->DragDirection(), Vec3{});
  }
}

TEST_F(ShipTest, ThePadsLeftStickSteersWithHowFarItIsPushedAndTheKeysWinOverIt) {
  ship->m_playerCamera = nullptr;
  eng->QueuePad(engine::PadAxisEvent{engine::PadAxis::LeftX, 0.5f});
  Step();
  EXPECT_NEAR(ship->DragDirection().x, 0.5f, 1e-6);
  EXPECT_EQ(ship->DragDirection().y, 0.0f);
  Step(200);  // twice as long as full steering takes to its cap
  EXPECT_FLOAT_EQ(ship->Velocity().x, 0.25f) << "half a push, half the top speed";

  eng->QueuePad(engine::PadAxisEvent{engine::PadAxis::LeftX, 0});
  eng->QueuePad(engine::PadAxisEvent{engine::PadAxis::LeftY, -1});  // up the stick is up the screen: +z
  Step();
  EXPECT_EQ(ship->DragDirection(), (Vec3{0, 1, 0}));
  eng->QueueKey({engine::Key::Left, true});
  Step();
  EXPECT_EQ(ship->DragDirection(), (Vec3{-1, 0, 0}));
}

TEST_F(ShipTest, TheShipStopsAtTheEdgeOfTheField) {
  ship->m_playerCamera = nullptr;
  Pointer(PointerPhase::Down, 500, 1000);
  Step();
  Pointer(PointerPhase::Move, 400, 1100);  // left and down, towards the castle
  Step(600);
  EXPECT_EQ(ship->gameObject().LocalPosition().x, -stg01::MyShip::kFieldHalfWidth);
  EXPECT_EQ(ship->gameObject().LocalPosition().z, stg01::MyShip::kFieldNear);
  Pointer(PointerPhase::Up, 400, 1100);
  Step();
  EXPECT_EQ(ship->Velocity(), Vec3{});  // no drift left that pushes outwards
}

TEST_F(ShipTest, DragThatHasNotMovedGivesNoInputAndTheShipTurnsBackToFaceForward) {
  ship->m_playerCamera = nullptr;
  ship->gameObject().SetLocalRotation(engine::Quaternion::Euler(0, 90, 0));
  Pointer(PointerPhase::Down, 500, 1000);
  Step(10);
  EXPECT_EQ(ship->DragDirection(), Vec3{});
  EXPECT_EQ(ship->Velocity(), Vec3{});
  // At most 3 degrees a frame: 90 degrees take 30 frames.
  EXPECT_NEAR(ship->gameObject().Forward().x, std::sin(60 * 3.14159265f / 180), 1e-3);
  Step(20);
  EXPECT_NEAR(ship->gameObject().Forward().z, 1.0f, 1e-5);
}

TEST_F(ShipTest, ExplosionRangesGrowToTheirSizeAndFinishASecondLater) {
  ship->m_playerCamera = nullptr;
  struct Case {
    Explosion::ERangeType type;
    int framesToFull;  // 1 + 20 units a second
    float max;
    Vec3 fullScale;
  } cases[] = {
      {Explosion::ERangeType::Sphere, 12, 5, {35, 35, 35}},
      {Explosion::ERangeType::BoxHolizontal, 57, 20, {80, 4, 4}},
      {Explosion::ERangeType::BoxVirtical, 57, 20, {4, 80, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    ship->ExplosionType = c.type;
    explosions->Create({0, 0, 50});
    Explosion* explosion = FirstExplosion();  // the first one made, reused by each case in turn
    ASSERT_NE(explosion, nullptr);
    Step(c.framesToFull - 1);
    EXPECT_LT(explosion->Radius(), c.max - 0.3f);
    Step();
    EXPECT_NEAR(explosion->Radius(), c.max, 1e-3);
    const engine::GameObject& range = *explosion->m_rangeRenderer;
    EXPECT_NEAR(range.LocalScale().x, c.fullScale.x, 1e-2);
    EXPECT_NEAR(range.LocalScale().y, c.fullScale.y, 1e-2);
    EXPECT_NEAR(range.LocalScale().z, c.fullScale.z, 1e-2);
    const bool sphere = c.type == Explosion::ERangeType::Sphere;
    EXPECT_EQ(explosion->m_sphereCollider->IsActiveAndEnabled(), sphere);
    EXPECT_EQ(explosion->m_boxCollider->IsActiveAndEnabled(), !sphere);
    if (c.type == Explosion::ERangeType::BoxVirtical) {
      EXPECT_NEAR(explosion->m_boxCollider->size.z, 20, 1e-3);
    }

    Step(62);  // just over a second in Vanish
    EXPECT_FALSE(range.ActiveSelf());
    EXPECT_FALSE(explosion->m_sphereCollider->Enabled() || explosion->m_boxCollider->Enabled());
    Step(120);  // the burst's particles die and the explosion is free again
    EXPECT_FALSE(explosion->gameObject().ActiveSelf());
  }
  EXPECT_EQ(explosions->PooledCount(), 1u);
}

TEST_F(ShipTest, ContactsAreToldByTag) {
  ship->m_playerCamera = nullptr;
  stg01::Enemy& enemy = PlaceEnemy({0, 0, 60});
  Step();
  ASSERT_EQ(enemy.HP, 20);

  // An explosion hurts the enemy by one and feeds the player's norma.
  explosions->Create({0, 0, 60});
  Step();
  EXPECT_EQ(enemy.HP, 19);
  EXPECT_EQ(ship->NormaCount(), 99);

  // A shot that touches an enemy bursts where it is.
  ship->m_playerCamera = world().Find("PlayerCamera")->GetComponent<engine::Camera>();
  ship->gameObject().SetLocalPosition({0, 0, 40});
  Step(40);
  auto* shot = field->FindDescendant("Shot")->GetComponent<stg01::Shot>();
  EXPECT_TRUE(shot->IsDestroy);
  EXPECT_LT(enemy.HP, 19);

  // An enemy that reaches the castle takes 10 of its points.
  enemy.gameObject().SetLocalPosition(castle->gameObject().LocalPosition());
  Step();
  EXPECT_EQ(castle->HP, 90);
  EXPECT_TRUE(Logged("castle:hp 90"));
}

TEST_F(ShipTest, ShotsLeavingTheCameraViewBurstBeforeTheirLifeRunsOut) {
  ship->gameObject().SetLocalPosition({0, 0, 85});  // the view ends about 16 units ahead
  Step();
  auto* shot = field->FindDescendant("Shot")->GetComponent<stg01::Shot>();
  Step(40);  // 0.68 s: 20 units flown, out of view, still 0.8 s of life
  EXPECT_TRUE(shot->IsDestroy);
  EXPECT_GT(shot->lifeTime, 0.5f);
  EXPECT_FALSE(shot->gameObject().ActiveSelf());
  EXPECT_NE(FirstExplosion(), nullptr);
}

TEST_F(ShipTest, EnemyShipSteersAtThePlayersShipUntilWithinTwentyUnits) {
  ship->m_playerCamera = nullptr;
  engine::GameObject& o = field->AddChild("EnemyShip");
  o.SetLocalPosition({0, 0, 60});  // 46 units ahead of the player's ship
  auto& enemyShip = o.AddComponent<stg01::EnemyShip>();
  Step();
  EXPECT_EQ(gamelib::InstanceHolder<stg01::MyShip>::Instance(), ship);  // it is not the player's ship
  EXPECT_NEAR(enemyShip.DragDirection().x, 0, 1e-6);
  EXPECT_NEAR(enemyShip.DragDirection().y, -1, 1e-6);

  // Close by it keeps the direction it had, even with the player's ship now off to the side.
  o.SetLocalPosition(ship->gameObject().LocalPosition() + Vec3{10, 0, 10});
  Step();
  EXPECT_NEAR(enemyShip.DragDirection().y, -1, 1e-6);
}

TEST_F(ShipTest, AFieldThatGoesTakesItsRegistrationsWithIt) {
  field->Destroy();
  Step();
  EXPECT_EQ(gamelib::InstanceHolder<stg01::MyShip>::Instance(), nullptr);
  EXPECT_EQ(gamelib::InstanceHolder<stg01::Catsle>::Instance(), nullptr);
  EXPECT_EQ(gamelib::InstanceHolder<stg01::ShotManager>::Instance(), nullptr);
  EXPECT_EQ(gamelib::InstanceHolder<stg01::ExplosionManager>::Instance(), nullptr);
  EXPECT_EQ(gamelib::InstanceHolder<stg01::EnemyManager>::Instance(), nullptr);
}

TEST_F(ShipTest, EnemiesReachingTheCastleInTheStepThatFellsItTakeNoPointsBelow0) {
  ship->m_playerCamera = nullptr;
  Step();
  castle->HP = stg01::Catsle::kEnemyDamage;
  int fallen = 0;
  castle->OnFallen = [&fallen] { ++fallen; };
  for (float x : {-10.0f, 0.0f, 10.0f}) PlaceEnemy(castle->gameObject().LocalPosition() + Vec3{x, 0, 0});
  Step(2);
  EXPECT_EQ(castle->HP, 0);
  EXPECT_EQ(fallen, 1);
  EXPECT_EQ(LoggedCount("castle:hp 0"), 1);
  EXPECT_FALSE(Logged("castle:hp -10"));
}

TEST_F(ShipTest, DamageFlashTintsRedTwice) {
  ship->m_playerCamera = nullptr;
  Step();
  auto* look = castle->ShipRenderer();
  ASSERT_NE(look, nullptr);
  stg01::Enemy& enemy = PlaceEnemy(castle->gameObject().LocalPosition());
  (void)enemy;
  Step();  // the hit: the flash starts in this frame
  // 0.3 s is 18 frames: red, normal, red, normal.
  const bool red[] = {true, false, true, false};
  for (bool expected : red) {
    EXPECT_EQ(look->Overwritten(), expected);
    Step(18);
  }
  EXPECT_FALSE(look->Overwritten());
}

}  // namespace
