/*
 * Draws a field object by its look, as circles, rectangles or triangle fans. Draw handles the
 * looks that ignore rotation and passes the turned ones to DrawShape, which builds a Frame from
 * the object's axes and maps unit outlines through it. Colours go through Paint, where the
 * overwrite colour and the alphas are applied.
 */
#include "shooter/FieldRenderer.h"

#include <algorithm>
#include <span>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace stg01 {

namespace {

using engine::Color;
using engine::Vec2;

// Outlines in the look's own units: x to its right, y ahead, the box's half size being 1.
// Each is a fan around its first point.
constexpr Vec2 kAirplaneBody[] = {{0, 1}, {0.3f, -0.6f}, {0, -0.85f}, {-0.3f, -0.6f}};
// The outline is concave at {0, -0.1}, so the fan starts at the front point, from which both
// triangles stay inside.
constexpr Vec2 kAirplaneWings[] = {{0, 0.35f}, {1, -0.35f}, {0, -0.1f}, {-1, -0.35f}};
constexpr Vec2 kDiamond[] = {{0, 1}, {0.8f, 0}, {0, -1}, {-0.8f, 0}};
// Starts at the rear notch: a fan from a wing tip such as {-1, -0.9} would fill the notch in.
constexpr Vec2 kChevron[] = {{0, -0.35f}, {-1, -0.9f}, {0, 1}, {1, -0.9f}};
constexpr Vec2 kHexagon[] = {{0, 1}, {0.87f, 0.5f}, {0.87f, -0.5f}, {0, -1}, {-0.87f, -0.5f}, {-0.87f, 0.5f}};

constexpr Color kShip = Color::Rgb(70, 150, 255);
constexpr Color kWings = Color::Rgb(200, 225, 255);
constexpr Color kZako01 = Color::Rgb(255, 140, 40);
constexpr Color kZako02 = Color::Rgb(190, 90, 255);
constexpr Color kZako03 = Color::Rgb(60, 210, 120);
constexpr Color kShot = Color::Rgb(255, 240, 120);
constexpr Color kCastle = Color::Rgb(150, 150, 165);
constexpr Color kBattlement = Color::Rgb(110, 110, 125);
constexpr Color kRange = Color::Rgb(255, 120, 40, 0.35f);

// The look's axes on the canvas: where its right and its front point, scaled to half the box.
struct Frame {
  Vec2 centre, right, ahead;
  Vec2 At(Vec2 p) const { return centre + right * p.x + ahead * p.y; }
};

// The shorter side sets the scale, so a 40 by 60 box gives a half of 20. With forward at {0, 0,
// 1}, the outline point {0, 1} then lands 20 above the centre.
Frame FrameOf(const engine::GameObject& o, const engine::RectF& rect) {
  const float half = std::min(rect.w, rect.h) / 2;
  engine::Vec3 r = o.Right(), f = o.Forward();
  return {rect.Center(), Vec2{r.x, -r.z} * half, Vec2{f.x, -f.z} * half};  // z runs up the canvas
}

void FillFan(engine::Renderer& renderer, const Frame& frame, std::span<const Vec2> outline, Color color) {
  std::vector<engine::Vertex> tris;
  // A fan of n points has n - 2 triangles: the hexagon's 6 points give 4 triangles, 12 vertices.
  // An outline needs at least 3 points; with fewer than 2 the unsigned subtraction would wrap.
  tris.reserve((outline.size() - 2) * 3);
  for (size_t i = 1; i + 1 < outline.size(); ++i)
    for (Vec2 p : {outline[0], outline[i], outline[i + 1]}) tris.push_back({frame.At(p), color});
  renderer.FillTriangles(tris);
}

}  // namespace

Color FieldRenderer::Paint(Color base, float alpha) const {
  // A material without "overwritecolor" leaves the base colour in place. When found, that colour
  // replaces the base's alpha too, so a range look loses its 0.35.
  Color c = Overwritten() ? material.GetColor("overwritecolor", base) : base;
  c.a *= alpha * color.a;
  return c;
}

void FieldRenderer::Draw(engine::Renderer& renderer, const engine::RectF& rect, float alpha) {
  switch (look) {
    case Look::Shot:
      renderer.FillCircle(rect.Center(), std::min(rect.w, rect.h) / 2, Paint(kShot, alpha));
      break;
    case Look::RangeSphere:
      renderer.FillCircle(rect.Center(), std::min(rect.w, rect.h) / 2, Paint(kRange, alpha));
      break;
    case Look::RangeBox:
      renderer.FillRect(rect, Paint(kRange, alpha));
      break;
    case Look::Castle:
      DrawCastle(renderer, rect, alpha);
      break;
    default:
      DrawShape(renderer, rect, alpha);
      break;
  }
}

void FieldRenderer::DrawShape(engine::Renderer& renderer, const engine::RectF& rect, float alpha) const {
  const Frame frame = FrameOf(gameObject(), rect);
  switch (look) {
    case Look::Airplane:
      // Wings go first, so that the body is painted over them.
      FillFan(renderer, frame, kAirplaneWings, Paint(kWings, alpha));
      FillFan(renderer, frame, kAirplaneBody, Paint(kShip, alpha));
      break;
    case Look::Zako01:
      FillFan(renderer, frame, kDiamond, Paint(kZako01, alpha));
      break;
    case Look::Zako02:
      FillFan(renderer, frame, kChevron, Paint(kZako02, alpha));
      break;
    default:
      FillFan(renderer, frame, kHexagon, Paint(kZako03, alpha));
      break;
  }
}

// A wall along the bottom of the field with battlements facing the enemies.
void FieldRenderer::DrawCastle(engine::Renderer& renderer, const engine::RectF& rect, float alpha) const {
  constexpr int kBattlements = 9;
  // Canvas y grows downwards, so the battlements take the top 35% and the wall the rest: at height
  // 100, 35 and 65.
  const float merlon = rect.h * 0.35f;
  renderer.FillRect({rect.x, rect.y + merlon, rect.w, rect.h - merlon}, Paint(kCastle, alpha));
  // Each battlement fills the middle 60% of its step: a width of 90 gives steps of 10, with blocks
  // 6 wide and gaps of 4 between them.
  const float step = rect.w / kBattlements;
  for (int i = 0; i < kBattlements; ++i)
    renderer.FillRect({rect.x + step * i + step * 0.2f, rect.y, step * 0.6f, merlon}, Paint(kBattlement, alpha));
}

}  // namespace stg01
