#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "shooter/CharacterData.h"
#include "shooter/MaterialPropertyBlock.h"

namespace stg01 {

class FieldRenderer;
class WeaponAttacher;

// The base of every ship: hit points, the red damage flash and the weapon attachers on the ship.
class CharacterBase : public engine::Component {
 public:
  int HP = 0;
  bool IsDeath() const { return HP <= 0; }

  virtual void OnDamage(int damage);
  virtual void OnInit();
  virtual void OnDeath() {}

  void Create(const CharacterData& data);
  void Fire(engine::Vec3 targetPos);
  void Switch();

  void Start() override { OnInit(); }
  // Switching a ship off stops its flash routine wherever it stood: the flash ends there too, or a copy killed
  // while red would come back from the pool red.
  void OnDisable() override;

  // Read by tests and the layout.
  FieldRenderer* ShipRenderer() const { return m_shipRenderer.Get(); }

 protected:
  // Restarts the red flash.
  void Flash();

  engine::Ref<FieldRenderer> m_shipRenderer;
  std::unique_ptr<MaterialPropertyBlock> m_shipMaterialProp;
  std::vector<engine::Ref<WeaponAttacher>> m_weaponAttacher;
  engine::RoutineHandle m_damageCol;

 private:
  engine::Routine DamageFlash();
  void SetFlash(float on);
};

}  // namespace stg01
