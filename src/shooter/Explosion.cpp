/*
 * Grows a damage range, holds it and switches it off. OnReset starts a run, whether called by
 * SetRangeType, by the particle's reset callback or directly; Update then goes from Expand to
 * Vanish and calls OnFinish after the hold. m_rangeType decides which collider hurts, how far the
 * range grows and how it is drawn. The state stays Vanish until the next OnReset.
 */
#include "shooter/Explosion.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Engine.h"
#include "library/OneShotParticle.h"
#include "shooter/FieldPlacement.h"
#include "shooter/FieldRenderer.h"

namespace stg01 {

namespace {

constexpr float kSphereSizeRate = 7, kBoxSizeRate = 4;
constexpr float kVanishSeconds = 1;

// The drawn range of a sphere is as wide as the collider's diameter, that of a box as long as the box.
void ShowRange(engine::GameObject& range, bool sphere, float rate) {
  if (auto* look = range.GetComponent<FieldRenderer>())
    look->look = sphere ? FieldRenderer::Look::RangeSphere : FieldRenderer::Look::RangeBox;
  if (auto* place = range.GetComponent<FieldPlacement>()) {
    // Cancels the rate in the scale: a full sphere has 7 * 5 = 35 and 35 * 2 / 7 = 10, its
    // diameter; a full box has 4 * 20 = 80 and 80 / 4 = 20, its length.
    const float unit = (sphere ? 2.0f : 1.0f) / rate;
    place->footprint = {unit, unit};
  }
}

}  // namespace

void Explosion::SetRangeType(ERangeType type) {
  m_rangeType = type;
  OnReset();
}

void Explosion::Awake() {
  FillMissingReferences();
  if (auto* particle = m_particle.Get()) particle->OnResetAction.push_back([this] { OnReset(); });
  // Both colliders stay off until an OnReset.
  if (auto* c = m_sphereCollider.Get()) c->SetEnabled(false);
  if (auto* c = m_boxCollider.Get()) c->SetEnabled(false);
}

void Explosion::FillMissingReferences() {
  if (!m_particle) m_particle = gameObject().GetComponent<gamelib::OneShotParticle>();
  for (const auto& component : gameObject().Components()) {
    auto* c = dynamic_cast<engine::Collider*>(component.get());
    if (!c) continue;
    // References already set are kept; otherwise the first collider of each shape on this object
    // is taken.
    if (c->shape == engine::Collider::Shape::Sphere && !m_sphereCollider) m_sphereCollider = c;
    if (c->shape == engine::Collider::Shape::Box && !m_boxCollider) m_boxCollider = c;
  }
}

engine::Collider* Explosion::ActiveCollider() const {
  return m_rangeType == ERangeType::Sphere ? m_sphereCollider.Get() : m_boxCollider.Get();
}

// Only the collider of the current range shape hurts: the other keeps whatever size it last had.
void Explosion::SetCollidersOn(bool on) {
  // Both go off first, so that a change of range type leaves no collider of the old shape on.
  if (auto* c = m_sphereCollider.Get()) c->SetEnabled(false);
  if (auto* c = m_boxCollider.Get()) c->SetEnabled(false);
  if (auto* c = ActiveCollider(); c && on) c->SetEnabled(true);
}

void Explosion::OnReset() {
  engine::SetShown(m_rangeRenderer, true);
  SetCollidersOn(true);
  // A reused explosion would otherwise start at its last size.
  m_radius = 1;
  UpdateSize();
  m_state = EState::Expand;
}

void Explosion::OnFinish() {
  SetCollidersOn(false);
  engine::SetShown(m_rangeRenderer, false);
}

void Explosion::Update() {
  if (m_state.Get() == EState::Expand) {
    m_radiusExpandMax = m_rangeType == ERangeType::Sphere ? kSphereMax : kBoxMax;
    // From 1 at 20 units a second, a sphere reaches 5 in 0.2 s and a box 20 in 0.95 s.
    m_radius += m_radiusExpandSpeed * static_cast<float>(engine().time().deltaTime);
    if (m_radius > m_radiusExpandMax) {
      m_radius = m_radiusExpandMax;
      m_state = EState::Vanish;
    }
  } else if (m_state.Get() == EState::Vanish && m_state.time() > kVanishSeconds) {
    // Until here the collider has stayed on at full size through the hold.
    OnFinish();
  }
  UpdateSize();
  m_state.Update(engine().time());
}

void Explosion::UpdateSize() {
  const float r = m_radius;
  const bool sphere = m_rangeType == ERangeType::Sphere;
  m_rangeSizeRate = sphere ? kSphereSizeRate : kBoxSizeRate;
  if (auto* c = m_sphereCollider.Get(); c && sphere) c->radius = r;
  // The vertical box is long in z as a collider, but in y in the drawn range's scale.
  if (auto* c = m_boxCollider.Get(); c && !sphere)
    c->size = m_rangeType == ERangeType::BoxHolizontal ? engine::Vec3{r, 1, 1} : engine::Vec3{1, 1, r};
  engine::GameObject* range = m_rangeRenderer.Get();
  if (!range) return;
  const float rate = m_rangeSizeRate;
  if (sphere)
    range->SetLocalScale({rate * r, rate * r, rate * r});
  else if (m_rangeType == ERangeType::BoxHolizontal)
    range->SetLocalScale({rate * r, rate, rate});
  else
    range->SetLocalScale({rate, rate * r, rate});
  ShowRange(*range, sphere, rate);
}

}  // namespace stg01
