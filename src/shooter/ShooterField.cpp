/*
 * Assembles the object tree of a shooter stage and returns it as a function that builds a new copy
 * on each call. The castle, ship, camera and managers are made at once, while shots, explosions
 * and enemies are handed to the managers as templates. Two small helpers do the shared work, one
 * giving an object its place and look, the other a round collider. Two orders matter: the camera
 * comes before the ship that points to it, and the enemy templates are stored before the stage's
 * builders are counted from them.
 */
#include "shooter/ShooterField.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "library/OneShotParticle.h"
#include "library/RendererController.h"
#include "shooter/Catsle.h"
#include "shooter/EnemyManager.h"
#include "shooter/Explosion.h"
#include "shooter/ExplosionManager.h"
#include "shooter/FieldCamera.h"
#include "shooter/FieldPlacement.h"
#include "shooter/FieldRenderer.h"
#include "shooter/MyShip.h"
#include "shooter/ObjectManager.h"
#include "shooter/Shot.h"
#include "shooter/ShotManager.h"
#include "shooter/StageManager.h"
#include "shooter/WeaponAttacher.h"
#include "shooter/Zako01.h"
#include "shooter/Zako02.h"
#include "shooter/Zako03.h"

namespace stg01 {

namespace {

using engine::Collider;
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// Layers of colliders that never need to touch each other: a ship and its shots, explosions among
// themselves, enemies among themselves.
constexpr int kPlayerLayer = 1, kExplosionLayer = 2, kEnemyLayer = 3;
// Widths in field units. The colliders derive from them: radius 1.5 for the ship, 2 for an enemy
// and 0.6 for a shot, so ship and enemy are hit a little inside their footprint, a shot across its
// full width.
constexpr float kShipSize = 5, kEnemySize = 5, kShotSize = 1.2f;
constexpr Vec3 kShipStart{0, 0, 14};
constexpr Vec3 kCastlePlace{0, 0, -3};
// The collider takes all three sizes, the footprint only x and z, here 80 by 4.
constexpr Vec3 kCastleSize{80, 2, 4};
// The part of the canvas the player's camera sees: below the labels, down to the bottom banner.
constexpr float kViewTop = 300, kViewBottom = 1770;

// A field object with its look.
GameObject& MakeBody(GameObject& parent, const std::string& name, FieldRenderer::Look look, Vec2 footprint) {
  GameObject& o = parent.AddChild(name);
  o.AddComponent<stg01::FieldPlacement>().footprint = footprint;
  o.AddComponent<FieldRenderer>().look = look;
  return o;
}

Collider& AddSphere(GameObject& o, float radius, int layer) {
  auto& c = o.AddComponent<Collider>();
  c.radius = radius;
  c.layer = layer;
  return c;
}

GameObject* MakeShot(GameObject& parent) {
  GameObject& o = MakeBody(parent, "Shot", FieldRenderer::Look::Shot, {kShotSize, kShotSize});
  o.tag = "PlayerShot";
  AddSphere(o, kShotSize / 2, kPlayerLayer);
  o.AddComponent<gamelib::RendererController>();
  o.AddComponent<stg01::Shot>();
  return &o;
}

void AddBurst(GameObject& o) {
  auto& burst = o.AddComponent<engine::ParticleSystem>();
  burst.burstCount = 12;
  burst.lifetime = 2.0f;  // outlasts the longest range, so the range is never cut short
  burst.speedMin = 40;
  burst.speedMax = 150;
  burst.startSize = 30;
  burst.endSize = 6;
  burst.gravity = {0, 0};
  burst.color = Color::Rgb(255, 230, 120);
  burst.endColor = Color::Rgb(255, 80, 20, 0);
  o.AddComponent<gamelib::OneShotParticle>()._particles = {&burst};
}

// Carries a sphere and a box collider, since a range can be round or a bar. The parent's own
// footprint is zero; the visible range is a separate child of unit size, which the Explosion gets
// a pointer to.
GameObject* MakeExplosion(GameObject& parent) {
  GameObject& o = parent.AddChild("Explosion");
  o.tag = "Explosion";
  o.AddComponent<stg01::FieldPlacement>().footprint = {0, 0};
  AddSphere(o, 1, kExplosionLayer);
  auto& box = o.AddComponent<Collider>();
  box.shape = Collider::Shape::Box;
  box.layer = kExplosionLayer;
  GameObject& range = MakeBody(o, "Range", FieldRenderer::Look::RangeSphere, {1, 1});
  AddBurst(o);
  o.AddComponent<stg01::Explosion>().m_rangeRenderer = &range;
  return &o;
}

template <class Zako>
gamelib::ObjectTemplate EnemyTemplate(const std::string& name, FieldRenderer::Look look) {
  // Name and look are captured by value: the template runs long after the string passed in is
  // gone.
  return [name, look](GameObject& parent) {
    GameObject& o = MakeBody(parent, name, look, {kEnemySize, kEnemySize});
    o.tag = "Enemy";
    AddSphere(o, kEnemySize * 0.4f, kEnemyLayer);
    o.AddComponent<Zako>();
    return &o;
  };
}

engine::Camera& MakeCamera(GameObject& field) {
  GameObject& o = field.AddChild("PlayerCamera");
  const float height = kViewBottom - kViewTop;
  // The view is 1770 - 300 = 1470 high, centred at 1035 on the canvas. The layout puts the field's
  // parent at kOrigin, so its y is subtracted to get a position relative to that parent.
  o.rect = engine::RectTransform::Box({0.5f, 0.5f}, {0, (kViewTop + kViewBottom) / 2 - stg01::FieldCamera::kOrigin.y},
                                      {engine::World::kCanvasWidth, height});
  return o.AddComponent<engine::Camera>();
}

void MakeCastle(GameObject& field, const ShooterLabels& labels) {
  GameObject& o = MakeBody(field, "Catsle", FieldRenderer::Look::Castle, {kCastleSize.x, kCastleSize.z});
  o.SetLocalPosition(kCastlePlace);
  // No layer is set, so the castle stays out of the three layers above and keeps the collider's
  // default.
  auto& c = o.AddComponent<Collider>();
  c.shape = Collider::Shape::Box;
  c.size = kCastleSize;
  o.AddComponent<stg01::Catsle>().m_remaintText = labels.castleHP;
}

void MakeShip(GameObject& field, const ShooterLabels& labels, engine::Camera& camera) {
  GameObject& o = MakeBody(field, "MyShip", FieldRenderer::Look::Airplane, {kShipSize, kShipSize});
  o.tag = "Player";
  o.SetLocalPosition(kShipStart);
  AddSphere(o, kShipSize * 0.3f, kPlayerLayer);
  o.AddComponent<stg01::WeaponAttacher>();
  auto& ship = o.AddComponent<stg01::MyShip>();
  ship.m_playerCamera = &camera;
  ship.m_remaintText = labels.shotGauge;
  ship.m_remainNormaText = labels.norma;
}

// The stage's script places enemies by id, the index of their template, through the enemy manager, which
// keeps them with those it spawns itself.
void MakeStage(GameObject& field, stg01::EnemyManager& enemies) {
  GameObject& o = field.AddChild("StageManager");
  auto& objects = o.AddComponent<stg01::ObjectManager>();
  // Ids follow the order of the list: 0 builds Zako01, 1 Zako02, 2 Zako03. Reordering the list
  // changes which enemy a script's id places.
  for (int id = 0; id < static_cast<int>(enemies.m_charaPrefabs.size()); ++id)
    objects.Creator().SetEnemyBuilder(id, [manager = engine::Ref<stg01::EnemyManager>(&enemies), id] {
      // The reference is tested on each call, so a missing manager, like a spawn that yields no
      // enemy, gives null.
      stg01::Enemy* enemy = manager ? manager->Spawn(id) : nullptr;
      return enemy ? &enemy->gameObject() : nullptr;
    });
  o.AddComponent<stg01::StageManager>().m_objectManager = &objects;
}

void MakeManagers(GameObject& field) {
  field.AddChild("ShotManager").AddComponent<stg01::ShotManager>().m_shotPrefabs = {MakeShot};
  field.AddChild("ExplosionManager").AddComponent<stg01::ExplosionManager>()._prefab = MakeExplosion;
  auto& enemies = field.AddChild("EnemyManager").AddComponent<stg01::EnemyManager>();
  enemies.m_charaPrefabs = {EnemyTemplate<stg01::Zako01>("Zako01", FieldRenderer::Look::Zako01),
                            EnemyTemplate<stg01::Zako02>("Zako02", FieldRenderer::Look::Zako02),
                            EnemyTemplate<stg01::Zako03>("Zako03", FieldRenderer::Look::Zako03)};
  // Must follow the assignment above: with the list still empty, no id would get a builder.
  MakeStage(field, enemies);
}

}  // namespace

std::function<GameObject*(GameObject& parent)> ShooterFieldTemplate(ShooterLabels labels) {
  // The labels are copied into the function, which outlives this call and serves every later stage
  // with the same ones.
  return [labels](GameObject& parent) {
    GameObject& field = parent.AddChild("Field");
    engine::Camera& camera = MakeCamera(field);
    MakeCastle(field, labels);
    MakeManagers(field);
    MakeShip(field, labels, camera);
    return &field;
  };
}

}  // namespace stg01
