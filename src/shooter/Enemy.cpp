/*
 * Steps an enemy's movement and turns explosion hits into damage and death. A hit goes through
 * CharacterBase::OnDamage to OnDeath, which places a new explosion where the enemy stands, so one
 * death can set off others nearby. OnDeath then hands the enemy to EnemyManager, which switches it
 * off.
 */
#include "shooter/Enemy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "library/InstanceHolder.h"
#include "shooter/EnemyManager.h"
#include "shooter/ExplosionManager.h"
#include "shooter/MyShip.h"

namespace stg01 {

namespace {

// Counts from 1, because an enemyID of 0 means that no enemy has been drawn yet.
int NextInstanceId() {
  static int next = 0;
  return ++next;
}

const char* Name(Enemy::VisState s) {
  switch (s) {
    case Enemy::VisState::None:
      return "None";
    case Enemy::VisState::Visible:
      return "Visible";
    case Enemy::VisState::Invisib:
      return "Invisib";
    default:
      return "e";
  }
}

}  // namespace

Enemy::Enemy() : instanceId_(NextInstanceId()) {}

void Enemy::OnInit() { CharacterBase::OnInit(); }

void Enemy::OnUpdate() {
  if (Move) Move->Update();
}

void Enemy::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().tag != "Explosion") return;
  OnDamage(1);
  // Comes after the damage and whatever its outcome, so the killing hit feeds the ship too.
  if (auto* ship = gamelib::InstanceHolder<MyShip>::Instance()) ship->HealShoRemaining();
}

void Enemy::OnDeath() {
  if (auto* explosions = gamelib::InstanceHolder<ExplosionManager>::Instance())
    explosions->Create(gameObject().Position());
  if (auto* manager = gamelib::InstanceHolder<EnemyManager>::Instance()) manager->Died(this);
}

// Said only when the state changes: a line for every drawing would bury the log (and the on-screen console).
void Enemy::OnWillDraw(const engine::Camera& camera) {
  // The first enemy drawn claims the diagnostics, even when the scene camera draws it.
  if (enemyID == 0) enemyID = instanceId_;
  if (enemyID != instanceId_) return;
  if (camera.Name() == "SceneCamera" || enemyVisible != VisState::None) return;
  enemyVisible = VisState::Visible;
  engine::Log::Info("enemy drawn by " + camera.Name() + "\nenemyVisible = " + Name(enemyVisible));
}

}  // namespace stg01
