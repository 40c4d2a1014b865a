/*
 * Derives an object's canvas rectangle from its ground position relative to its parent, sized by
 * the footprint in pixels.
 */
#include "shooter/FieldPlacement.h"

#include "engine/core/GameObject.h"
#include "shooter/FieldCamera.h"

namespace stg01 {

void FieldPlacement::Place() {
  engine::GameObject& o = gameObject();
  const engine::GameObject* parent = o.Parent();
  // Without a parent, the offset is measured from the world origin.
  engine::Vec3 delta = o.Position() - (parent ? parent->Position() : engine::Vec3{});
  engine::Vec2 size{footprint.x * FieldCamera::kPixelsPerUnit, footprint.y * FieldCamera::kPixelsPerUnit};
  o.rect = engine::RectTransform::Box({0.5f, 0.5f}, FieldCamera::Offset(delta), size);
}

}  // namespace stg01
