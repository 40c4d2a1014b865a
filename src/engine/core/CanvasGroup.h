#pragma once

#include "engine/core/Component.h"

namespace engine {

// An alpha group: multiplies the opacity of its object and everything below it; can stop them catching taps.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

}  // namespace engine
