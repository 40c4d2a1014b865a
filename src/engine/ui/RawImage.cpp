/*
 * Stretches the uvRect part of the texture over the whole box, tinted by the draw colour.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Renderer.h"

namespace engine {

void RawImage::Draw(Renderer& renderer, const RectF& rect, float alpha) {
  Color c = DrawColor(alpha);
  if (texture && c.a > 0) renderer.DrawPicture(*texture, uvRect, rect, c);
}

}  // namespace engine
