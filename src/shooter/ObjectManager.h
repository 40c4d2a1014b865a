#pragma once

#include <set>

#include "engine/core/Component.h"
#include "shooter/ObjectCreator.h"

namespace stg01 {

// The shooter field's objects: the stage's scripts place enemies through it. Registered in InstanceHolder.
class ObjectManager : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

  void InitForStage();
  // Places a new enemy facing the player (yaw 180°) at ground position (pos_x, 0, pos_y) and logs
  // "enemy:spawn ID X Z". Throws std::runtime_error when the creator makes no enemy of that id; an id that has
  // no enemy at all is also a warning, once a stage, for the stage writer.
  void CreateEnemy(int enemyid, float pos_x, float pos_y);
  ObjectCreator& Creator() { return m_objectCreator; }

 private:
  void WarnOfUnknownId(int enemyid);

  ObjectCreator m_objectCreator;
  std::set<int> m_warnedIds;  // this stage's
};

}  // namespace stg01
