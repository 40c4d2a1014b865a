/*
 * Takes damage off a ship's points, shows it as a red flash and passes fire and switch orders to
 * the weapon attachers. OnInit finds the renderer the flash is drawn through, so SetFlash does
 * nothing before it. Create gathers the attachers; until then Fire and Switch reach none.
 */
#include "shooter/CharacterBase.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "shooter/FieldRenderer.h"
#include "shooter/WeaponAttacher.h"

namespace stg01 {

namespace {

constexpr int kFlashes = 2;
constexpr double kFlashSeconds = 0.3;

template <class T>
void CollectInTree(engine::GameObject& o, std::vector<engine::Ref<T>>& out) {
  for (const auto& c : o.Components())
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  for (const auto& child : o.Children()) CollectInTree(*child, out);
}

}  // namespace

void CharacterBase::OnInit() {
  // A second OnInit keeps the renderer and block of the first.
  if (m_shipRenderer) return;
  m_shipMaterialProp = std::make_unique<MaterialPropertyBlock>();
  m_shipRenderer = gameObject().GetComponentInChildren<FieldRenderer>();
  if (auto* renderer = m_shipRenderer.Get()) renderer->material.SetColor("overwritecolor", engine::Color{1, 0, 0, 1});
}

void CharacterBase::OnDamage(int damage) {
  HP -= damage;
  if (HP <= 0) {
    OnDeath();
    return;
  }
  Flash();
}

void CharacterBase::Flash() {
  // A hit during a flash starts it over, or two routines would switch the same colour against each
  // other.
  if (m_damageCol) StopRoutine(m_damageCol);
  m_damageCol = StartRoutine(DamageFlash());
}

// Red, then back to the ship's own colours, twice: the flash has to end for the next one to show.
engine::Routine CharacterBase::DamageFlash() {
  // Two rounds of 0.3 s on and 0.3 s off: 1.2 s in all.
  for (int i = 0; i < kFlashes; ++i) {
    SetFlash(1);
    co_await engine::Seconds(kFlashSeconds);
    SetFlash(0);
    co_await engine::Seconds(kFlashSeconds);
  }
  // The empty handle tells Flash that there is no routine to stop.
  m_damageCol = {};
}

void CharacterBase::OnDisable() {
  StopRoutine(m_damageCol);
  m_damageCol = {};
  SetFlash(0);
}

void CharacterBase::SetFlash(float on) {
  auto* renderer = m_shipRenderer.Get();
  // OnDisable may call this before OnInit has made the block.
  if (!renderer || !m_shipMaterialProp) return;
  m_shipMaterialProp->SetFloat("overwriteflg", on);
  renderer->SetPropertyBlock(*m_shipMaterialProp);
}

void CharacterBase::Create(const CharacterData& /*data*/) {
  // Cleared first, so that a second Create does not list an attacher twice.
  m_weaponAttacher.clear();
  CollectInTree(gameObject(), m_weaponAttacher);
  for (auto& attacher : m_weaponAttacher) attacher->Attatch(nullptr);
}

void CharacterBase::Fire(engine::Vec3 targetPos) {
  for (auto& attacher : m_weaponAttacher)
    if (auto* a = attacher.Get()) a->Fire(targetPos);
}

void CharacterBase::Switch() {
  for (auto& attacher : m_weaponAttacher)
    if (auto* a = attacher.Get()) a->Switch();
}

}  // namespace stg01
