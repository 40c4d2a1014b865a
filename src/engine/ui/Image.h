#pragma once

#include "engine/core/Graphic.h"
#include "engine/render/Picture.h"

namespace engine {

// A picture, or a filled shape in its colour when it has none.
class Image : public Graphic {
 public:
  enum class Shape { Rect, Rounded, Circle };

  PicturePtr sprite;
  Shape shape = Shape::Rect;
  float cornerRadius = 24;
  bool preserveAspect = false;

  void Draw(Renderer& renderer, const RectF& rect, float alpha) override;
};

}  // namespace engine
