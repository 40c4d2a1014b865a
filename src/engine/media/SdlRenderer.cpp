#include "engine/media/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/media/SdlColor.h"

namespace engine {

namespace {

RectF Intersect(const RectF& a, const RectF& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The outline of a rectangle with quarter-circle corners, clockwise on screen, in target pixels.
std::vector<Vec2> RoundedOutline(const RectF& r, float radius) {
  radius = std::min({radius, r.w / 2, r.h / 2});
  // Enough points that a chord never strays much more than a tenth of a pixel from the arc.
  int steps = std::clamp(static_cast<int>(std::sqrt(radius) * 2), 2, 32);
  const Vec2 centres[4] = {{r.x + r.w - radius, r.y + r.h - radius},
                           {r.x + radius, r.y + r.h - radius},
                           {r.x + radius, r.y + radius},
                           {r.x + r.w - radius, r.y + radius}};
  std::vector<Vec2> outline;
  outline.reserve(4 * (steps + 1));
  for (int corner = 0; corner < 4; ++corner) {
    for (int i = 0; i <= steps; ++i) {
      float angle = static_cast<float>(std::numbers::pi / 2 * (corner + static_cast<double>(i) / steps));
      outline.push_back({centres[corner].x + std::cos(angle) * radius, centres[corner].y + std::sin(angle) * radius});
    }
  }
  return outline;
}

SDL_Vertex ToSdlVertex(Vec2 pos, SDL_Color color) { return SDL_Vertex{{pos.x, pos.y}, color, {0, 0}}; }

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* target, std::shared_ptr<FontLibrary> fonts)
    : target_(target), text_(target, std::move(fonts)), pictures_(target) {
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
  FollowOutputSize();
  ApplyClip();
}

void SdlRenderer::BeginFrame() {
  FollowOutputSize();
  SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
  SDL_RenderClear(target_);
  clips_.clear();
  ApplyClip();
  text_.NextFrame();
  pictures_.NextFrame();
}

void SdlRenderer::FollowOutputSize() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(target_, &w, &h);
  if (w != mapping_.TargetWidth() || h != mapping_.TargetHeight()) mapping_ = CanvasMapping(w, h);
}

void SdlRenderer::Clear(Color color) {
  // Clearing ignores the clip, which blackens the bars; the canvas then takes the colour as it is.
  SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
  SDL_RenderClear(target_);
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
  FillRect({0, 0, CanvasMapping::kCanvasWidth, CanvasMapping::kCanvasHeight}, color);
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::FillRect(const RectF& rect, Color color, float cornerRadius) {
  RectF r = mapping_.ToTarget(rect);
  if (r.w <= 0 || r.h <= 0) return;
  float radius = cornerRadius * mapping_.Scale();
  if (radius >= 0.5f) {
    FillConvex(r.Center(), RoundedOutline(r, radius), color);
    return;
  }
  SetDrawColor(color);
  SDL_FRect f{r.x, r.y, r.w, r.h};
  SDL_RenderFillRectF(target_, &f);
}

void SdlRenderer::FillCircle(Vec2 center, float radius, Color color) {
  FillRect({center.x - radius, center.y - radius, radius * 2, radius * 2}, color, radius);
}

void SdlRenderer::FillTriangles(std::span<const Vertex> vertices) {
  std::vector<SDL_Vertex> out;
  out.reserve(vertices.size());
  for (const Vertex& v : vertices) out.push_back(ToSdlVertex(mapping_.ToTarget(v.pos), ToSdlColor(v.color)));
  int whole = static_cast<int>(out.size() / 3 * 3);  // a trailing partial triangle is not drawable
  if (whole > 0) SDL_RenderGeometry(target_, nullptr, out.data(), whole, nullptr, 0);
}

void SdlRenderer::FillConvex(Vec2 centre, const std::vector<Vec2>& outline, Color color) {
  SDL_Color c = ToSdlColor(color);
  std::vector<SDL_Vertex> vertices{ToSdlVertex(centre, c)};
  for (Vec2 p : outline) vertices.push_back(ToSdlVertex(p, c));
  std::vector<int> indices;
  int n = static_cast<int>(outline.size());
  for (int i = 0; i < n; ++i) indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % n});
  SDL_RenderGeometry(target_, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

void SdlRenderer::DrawPicture(const Picture& picture, const RectF& uv, const RectF& dst, Color tint) {
  pictures_.Draw(picture, uv, mapping_.ToTarget(dst), tint);
}

void SdlRenderer::DrawText(std::string_view utf8, const TextStyle& style, const RectF& box, Color color) {
  text_.Draw(utf8, style, mapping_.ToTarget(box), mapping_.Scale(), color);
}

void SdlRenderer::PushClip(const RectF& rect) {
  RectF outer = clips_.empty() ? RectF{0, 0, CanvasMapping::kCanvasWidth, CanvasMapping::kCanvasHeight} : clips_.back();
  clips_.push_back(Intersect(outer, rect));
  ApplyClip();
}

void SdlRenderer::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
  ApplyClip();
}

void SdlRenderer::ApplyClip() {
  RectF r = clips_.empty() ? mapping_.CanvasArea() : mapping_.ToTarget(clips_.back());
  int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
  SDL_Rect clip{x0, y0, static_cast<int>(std::lround(r.x + r.w)) - x0, static_cast<int>(std::lround(r.y + r.h)) - y0};
  SDL_RenderSetClipRect(target_, &clip);
}

void SdlRenderer::SetDrawColor(Color color) {
  SDL_Color c = ToSdlColor(color);
  SDL_SetRenderDrawColor(target_, c.r, c.g, c.b, c.a);
}

}  // namespace engine
