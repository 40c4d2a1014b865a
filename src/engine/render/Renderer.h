#pragma once

#include <span>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/RectF.h"
#include "engine/render/Picture.h"
#include "engine/render/TextStyle.h"

namespace engine {

struct Vertex {
  Vec2 pos;
  Color color;
};

// Draws in canvas coordinates (1080 x 1920, y down); the backend maps them to its target.
class Renderer {
 public:
  virtual ~Renderer() = default;

  virtual void FillRect(const RectF& rect, Color color, float cornerRadius = 0) = 0;
  virtual void FillCircle(Vec2 center, float radius, Color color) = 0;
  virtual void FillTriangles(std::span<const Vertex> vertices) = 0;
  // uv is the picture's sub-rectangle in 0..1 units.
  virtual void DrawPicture(const Picture& picture, const RectF& uv, const RectF& dst, Color tint) = 0;
  virtual void DrawText(std::string_view utf8, const TextStyle& style, const RectF& box, Color color) = 0;
  // Limits drawing to a canvas rectangle until PopClip.
  virtual void PushClip(const RectF& rect) = 0;
  virtual void PopClip() = 0;
};

}  // namespace engine
