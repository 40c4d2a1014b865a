#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/media/CanvasMapping.h"
#include "engine/media/FontLibrary.h"
#include "engine/media/PictureTextures.h"
#include "engine/media/RoundedRectMesh.h"
#include "engine/media/TextPainter.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws the canvas on an SDL renderer it is given (a window's, or a software one on a surface), fitted
// with letterboxing. Nothing is drawn outside the canvas, so the bars stay black.
class SdlRenderer final : public Renderer {
 public:
  explicit SdlRenderer(SDL_Renderer* target, std::shared_ptr<FontLibrary> fonts = std::make_shared<FontLibrary>());

  // Once a frame before drawing: follows the output size, clears the target to black, drops clips left
  // pushed, lets textures not drawn lately go.
  void BeginFrame();
  const CanvasMapping& Mapping() const { return mapping_; }
  const TextPainter& Text() const { return text_; }
  const PictureTextures& Pictures() const { return pictures_; }

  void FillRect(const RectF& rect, Color color, float cornerRadius = 0) override;
  void FillCircle(Vec2 center, float radius, Color color) override;
  void FillTriangles(std::span<const Vertex> vertices) override;
  void DrawPicture(const Picture& picture, const RectF& uv, const RectF& dst, Color tint) override;
  void DrawText(std::string_view utf8, const TextStyle& style, const RectF& box, Color color) override;
  void PushClip(const RectF& rect) override;
  void PopClip() override;

 private:
  void FollowOutputSize();
  void ApplyClip();
  // Whether filling `r` (target pixels) would set every pixel of the target.
  bool CoversTarget(const RectF& r) const;

  SDL_Renderer* target_;
  CanvasMapping mapping_;
  std::vector<RectF> clips_;  // canvas coordinates, each already inside the one below
  TextPainter text_;
  PictureTextures pictures_;
  RoundedRectMesh rounded_;
  std::vector<SDL_Vertex> triangles_;  // kept between calls so that drawing allocates nothing
};

}  // namespace engine
