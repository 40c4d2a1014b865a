#pragma once

#include "engine/core/Graphic.h"
#include "engine/render/Picture.h"

namespace engine {

// Part of a picture: uvRect picks the sub-rectangle (0..1 units) that fills the object's box.
class RawImage : public Graphic {
 public:
  PicturePtr texture;
  RectF uvRect{0, 0, 1, 1};

  void Draw(Renderer& renderer, const RectF& rect, float alpha) override;
};

}  // namespace engine
