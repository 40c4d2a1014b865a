#pragma once

#include <functional>

#include "engine/core/PointerTarget.h"

namespace game {

// A transparent full-screen layer on top of the screens that swallows taps while it is active.
class TouchBlockFilter : public engine::PointerTarget {
 public:
  std::function<void()> TouchBlockAction;

  void Awake() override;
  void Start() override;
  void SetActive(bool active);
  void OnPointerClick(engine::Vec2 pos) override;
};

}  // namespace game
