#include "shooter/MyShip.h"

#include <algorithm>
#include <string>

#include "engine/core/ElapsedTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Text.h"
#include "library/InstanceHolder.h"

namespace stg01 {

namespace {

constexpr float kAcceleration = 0.2f;
// Per frame. A velocity reset to the cap reads a hair over it in floats; only a real excess counts, or
// letting go at full speed would stop the ship instead of letting it drift.
constexpr float kMaxSpeedSquared = 0.25f + 1e-6f;
constexpr float kCappedSpeed = 0.5f;
// Steering shorter than this is a stick pushed part of the way (keys and drags steer at full length).
constexpr float kFullPush = 0.999f;
constexpr float kTurnDegrees = 3;
constexpr float kGaugeRefill = 1.5f;  // per second
constexpr float kGaugePerHit = 3;

// The pointer in screen terms the steering expects: y grows up the screen.
engine::Vec3 PointerScreenPosition(const engine::Input& input) {
  engine::Vec2 p = input.PointerPosition();
  return {p.x, engine::World::kCanvasHeight - p.y, 0};
}

// Arrow keys and WASD, for the desktop; zero when none is held.
engine::Vec3 KeyDirection(const engine::Input& input) {
  using engine::Key;
  auto held = [&](Key a, Key b) { return input.GetKey(a) || input.GetKey(b) ? 1.0f : 0.0f; };
  return engine::Vec3{held(Key::Right, Key::D) - held(Key::Left, Key::A),
                      held(Key::Up, Key::W) - held(Key::Down, Key::S), 0}
      .Normalized();
}

// The keys, else the pad's left stick with how far it is pushed, so a small push steers gently.
engine::Vec3 SteerDirection(const engine::Input& input) {
  const engine::Vec3 keys = KeyDirection(input);
  if (keys != engine::Vec3{}) return keys;
  const engine::Vec2 stick = input.pad().Stick();
  return {stick.x, -stick.y, 0};  // the stick's y grows downwards
}

}  // namespace

void MyShip::Awake() { gamelib::InstanceHolder<MyShip>::SetInstance(this); }

void MyShip::Start() {
  OnInit();
  Create(data);
  m_normaCount = kNorma;
  m_hits = 0;
  m_shotInterval = 0;
  ExplosionType = Explosion::ERangeType::Sphere;
  ShowNorma();
  ShowGauge();  // also while the field waits for the stage to start
  m_inputState.Reset();
}

void MyShip::OnDestroy() { gamelib::InstanceHolder<MyShip>::ClearInstance(this); }

void MyShip::Update() {
  MoveInput();
  Move();
}

void MyShip::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().tag == "PlayerShot") OnDamage(1);
}

void MyShip::MoveInput() {
  const engine::Input& input = engine().input();
  if (m_inputState.Get() == EInputState::Drag) Drag();
  if (m_inputState.Get() == EInputState::Idle) {
    m_inputDragDirection = SteerDirection(input);
    if (input.PointerWentDown()) {
      m_inputStartPos = PointerScreenPosition(input);
      m_inputState = EInputState::Drag;
    }
  }
  m_inputState.Update(engine().time());
}

void MyShip::Drag() {
  const engine::Input& input = engine().input();
  m_inputDragDirection = (PointerScreenPosition(input) - m_inputStartPos).Normalized();
  if (input.PointerHeld()) return;
  m_inputDragDirection = {};
  m_inputState = EInputState::Idle;
}

void MyShip::Move() {
  const float dt = static_cast<float>(engine().time().deltaTime);
  // The velocity is per frame: a paused frame, with no time passing, must not move the ship.
  if (dt <= 0) return;
  Steer(dt);
  if (!m_playerCamera) return;
  FireWhenDue();
  m_shotRemaining = std::min(m_shotRemaining + kGaugeRefill * dt, kGaugeMax);
  ShowGauge();
}

void MyShip::Steer(float dt) {
  const engine::Vec3 dir{m_inputDragDirection.x, 0, m_inputDragDirection.y};
  m_moveVelocity = m_moveVelocity + dir * (kAcceleration * dt);
  const engine::Vec3 v = m_moveVelocity;
  // A stick pushed part of the way gets that part of the top speed; letting go keeps the whole cap, so the ship
  // drifts on.
  const float push = dir.Length();
  const float cap = push > 0 && push < kFullPush ? kMaxSpeedSquared * push * push : kMaxSpeedSquared;
  if (v.x * v.x + v.y * v.y + v.z * v.z > cap) m_moveVelocity = dir * kCappedSpeed;
  engine::GameObject& o = gameObject();
  o.SetLocalPosition(o.LocalPosition() + m_moveVelocity);
  KeepOnField();
  const engine::Quaternion target =
      dir == engine::Vec3{} ? engine::Quaternion::Identity() : engine::Quaternion::LookRotation(dir);
  o.SetLocalRotation(engine::Quaternion::RotateTowards(o.LocalRotation(), target, kTurnDegrees));
}

// Nothing slows the ship down, so without an edge one push would send it off the screen for good: at the
// edge it stops going further that way.
void MyShip::KeepOnField() {
  engine::Vec3 p = gameObject().LocalPosition();
  auto clamp = [](float& v, float& speed, float lo, float hi) {
    if (v < lo || v > hi) speed = 0;
    v = std::clamp(v, lo, hi);
  };
  clamp(p.x, m_moveVelocity.x, -kFieldHalfWidth, kFieldHalfWidth);
  clamp(p.z, m_moveVelocity.z, kFieldNear, kFieldFar);
  gameObject().SetLocalPosition(p);
}

void MyShip::FireWhenDue() {
  if (m_shotInterval > 0) m_shotInterval -= engine().time().deltaTime;
  if (m_shotInterval > engine::kTimeSlack) return;
  Fire(gameObject().Position());
  m_shotInterval = kShotInterval;
}

void MyShip::HealShoRemaining() {
  ++m_hits;
  m_normaCount = std::max(0, m_normaCount - 1);
  m_shotRemaining = std::min(m_shotRemaining + kGaugePerHit, kGaugeMax);
  ShowNorma();
}

void MyShip::ShowNorma() const {
  if (auto* label = m_remainNormaText.Get()) label->text = std::to_string(m_normaCount);
}

void MyShip::ShowGauge() const {
  auto* label = m_remaintText.Get();
  if (!label) return;
  label->text = std::to_string(static_cast<int>(m_shotRemaining));
  label->color = m_shotRemaining <= kGaugeWarning ? engine::Color{1, 0, 0, 1} : engine::Color::Black();
}

}  // namespace stg01
