#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "library/ObjectTemplate.h"

namespace stg01 {

class Shot;

enum class eShotMoveType : std::int32_t { Straight = 0 };

// A request for a kind of shot; it selects nothing yet.
struct ShotInfo {
  std::int32_t power = 0;
  std::int32_t effectId = 0;
  eShotMoveType moveType = eShotMoveType::Straight;
  std::int32_t prePoolNum = 0;
  std::int32_t oolNum = 0;
};

// Makes and reuses the shots, and steps every one of them each frame.
class ShotManager : public engine::Component {
 public:
  std::vector<gamelib::ObjectTemplate> m_shotPrefabs;  // only the first is used
  bool IsReady = false;

  void Awake() override;
  void OnDestroy() override;
  void Init() { IsReady = true; }
  // A burst shot again, or a new copy of the first template; null when no copy could be made.
  Shot* Create(const ShotInfo* data);
  void ReqShot(const ShotInfo& /*info*/) {}
  void Update() override;

  size_t ShotCount() const { return m_shotList.size(); }

 private:
  std::vector<engine::Ref<Shot>> m_shotList;
};

}  // namespace stg01
