/*
 * Draws the sprite tinted by the graphic's colour, or a filled shape when there is none, and
 * nothing at all once the alpha reaches zero.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {

namespace {
RectF Fit(const RectF& box, const Picture& p) {
  // The smaller ratio keeps both sides inside the box: a 200 by 100 picture in a 100 by 100 box
  // scales by 0.5 to 100 by 50, with 25 left above and below.
  float s = std::min(box.w / p.Width(), box.h / p.Height());
  float w = p.Width() * s, h = p.Height() * s;
  return {box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};
}
}  // namespace

void Image::Draw(Renderer& renderer, const RectF& rect, float alpha) {
  Color c = DrawColor(alpha);
  if (c.a <= 0) return;
  if (sprite) {
    renderer.DrawPicture(*sprite, {0, 0, 1, 1}, preserveAspect ? Fit(rect, *sprite) : rect, c);
    return;
  }
  switch (shape) {
    case Shape::Rect:
      renderer.FillRect(rect, c);
      break;
    case Shape::Rounded:
      renderer.FillRect(rect, c, cornerRadius);
      break;
    case Shape::Circle:
      renderer.FillCircle(rect.Center(), std::min(rect.w, rect.h) / 2, c);
      break;
  }
}

}  // namespace engine
