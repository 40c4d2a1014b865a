/*
 * Builds the shooter's field straight into the base fixture's world and keeps pointers to its main
 * parts, so a test can drive them by queued pointer events and stepped frames. BuildField has to
 * run before the steering helper, which reads the ship and the enemies through those pointers.
 * Rebuilding the engine resets the instance registry, so the field must then be built again.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "library/InstanceHolder.h"
#include "shooter/Catsle.h"
#include "shooter/Enemy.h"
#include "shooter/EnemyManager.h"
#include "shooter/ExplosionManager.h"
#include "shooter/FieldCamera.h"
#include "shooter/MyShip.h"
#include "shooter/ShooterField.h"
#include "shooter/ShotManager.h"
#include "support/EngineFixture.h"

namespace shooter_test {

// A stage's field as the game builds it, alone under the scene root: no screen, no overlay.
class FieldFixture : public testing_support::EngineFixture {
 protected:
  void BuildField() {
    engine::GameObject& root = world().CreateObject("FieldRoot");
    root.rect = engine::RectTransform::Box({0, 0}, stg01::FieldCamera::kOrigin, {0, 0});
    field = stg01::ShooterFieldTemplate({})(root);
    // Looked up after the template has run, since SetUp left the registry reset.
    ship = gamelib::InstanceHolder<stg01::MyShip>::Instance();
    castle = gamelib::InstanceHolder<stg01::Catsle>::Instance();
    shots = gamelib::InstanceHolder<stg01::ShotManager>::Instance();
    explosions = gamelib::InstanceHolder<stg01::ExplosionManager>::Instance();
    enemies = gamelib::InstanceHolder<stg01::EnemyManager>::Instance();
  }
  void Pointer(engine::PointerPhase phase, float x, float y) { eng->QueuePointer({phase, {x, y}}); }
  // With the pointer held at kStickCentre, steers the ship towards the first enemy on the field.
  static constexpr engine::Vec2 kStickCentre{540, 1000};
  void SteerAtFirstEnemy() {
    // With no target nothing is queued, so the pointer stays where it was.
    if (enemies->ActiveEnemies().empty()) return;
    engine::Vec3 d = enemies->ActiveEnemies().front()->gameObject().Position() - ship->gameObject().Position();
    // Height is dropped and the length fixed at 100: an offset of (3, 5, 4) becomes (60, 0, 80),
    // which moves the pointer to (600, 920), as z is subtracted from the pointer's y.
    d = engine::Vec3{d.x, 0, d.z}.Normalized() * 100.0f;
    Pointer(engine::PointerPhase::Move, kStickCentre.x + d.x, kStickCentre.y - d.z);
  }

  engine::GameObject* field = nullptr;
  stg01::MyShip* ship = nullptr;
  stg01::Catsle* castle = nullptr;
  stg01::ShotManager* shots = nullptr;
  stg01::ExplosionManager* explosions = nullptr;
  stg01::EnemyManager* enemies = nullptr;
};

}  // namespace shooter_test
