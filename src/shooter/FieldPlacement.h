#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"

namespace stg01 {

// Keeps a field object's canvas box over its place on the ground plane, so it is drawn, seen by the
// cameras and hit-tested where it stands. Looks are flat models: their local x runs along the field's x
// and their local y along the field's z; `footprint` is the box at scale 1, which the object's own scale in x
// and y grows as it does any box.
// The parent's box must sit over the parent's own place (the field root is laid out so).
class FieldPlacement : public engine::Component {
 public:
  engine::Vec2 footprint{1, 1};  // units

  void LateUpdate() override { Place(); }
  void Place();
};

}  // namespace stg01
