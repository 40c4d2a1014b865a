#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/RectF.h"

namespace engine {

class Renderer;

// A component that draws into its object's rectangle. raycastTarget makes it catch pointer presses.
class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;
  // Multiplied into the colour while a button on this object is held down.
  Color pressTint = Color::White();

  virtual void Draw(Renderer& renderer, const RectF& rect, float alpha) = 0;
  Color DrawColor(float alpha) const {
    Color c = color * pressTint;
    c.a *= alpha;
    return c;
  }
};

}  // namespace engine
