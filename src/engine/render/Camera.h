#pragma once

#include "engine/core/Component.h"
#include "engine/math/RectF.h"
#include "engine/math/Vec2.h"

namespace engine {

// A view of the canvas, named after its object. It draws nothing itself: while it is active, every drawn
// object inside its object's rectangle hears, once a frame, that this camera is about to draw it.
// Cameras take turns by depth, lowest first. Screen and canvas coincide: cameras do not move the picture.
class Camera : public Component {
 public:
  float depth = 0;

  const std::string& Name() const;
  // The part of the canvas this camera sees.
  RectF View() const;
  // The point under `screen` in `area`'s own units, measured from its pivot. Fails when the point lies
  // outside this camera's view or the area is scaled flat.
  bool ScreenPointToLocalPoint(const GameObject& area, Vec2 screen, Vec2& local) const;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace engine
