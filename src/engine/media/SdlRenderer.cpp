/*
 * Turns drawing calls in canvas coordinates into SDL calls in target pixels. Shapes go straight to
 * SDL once mapping_ has converted them, while text and pictures pass to helpers that cache
 * textures. BeginFrame has to come first in each frame, since it refreshes the mapping, resets the
 * clip stack and ages both caches. The top of that stack decides SDL's clip rectangle, which
 * ApplyClip sets again after each change.
 */
#include "engine/media/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/media/SdlColor.h"

namespace engine {

namespace {

RectF Intersect(const RectF& a, const RectF& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// An opaque colour replaces what lies below whether blended or not; unblended, the rasterizer need not read
// the target back, which is most of the cost of a large fill.
SDL_BlendMode BlendFor(bool opaque) { return opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND; }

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
  // Set again every frame because the mapping may have changed with the output size, and the clip
  // is held in target pixels.
  ApplyClip();
  text_.NextFrame();
  pictures_.NextFrame();
}

void SdlRenderer::FollowOutputSize() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(target_, &w, &h);
  if (w != mapping_.TargetWidth() || h != mapping_.TargetHeight()) mapping_ = CanvasMapping(w, h);
}

void SdlRenderer::FillRect(const RectF& rect, Color fill, float cornerRadius) {
  const RectF r = mapping_.ToTarget(rect);
  if (r.w <= 0 || r.h <= 0) return;
  const SDL_Color color = ToSdlColor(fill);
  // Opacity is judged on the rounded byte, so an alpha of 0.999 (254.7, rounded to 255) counts as
  // opaque.
  const SDL_BlendMode blend = BlendFor(color.a == 255);
  SDL_SetRenderDrawBlendMode(target_, blend);
  const float radius = cornerRadius * mapping_.Scale();
  // A corner of less than half a target pixel would hardly show, so it takes the cheaper plain
  // fill.
  if (radius >= 0.5f) {
    rounded_.Build(r, radius, color);
    const auto& vertices = rounded_.Vertices();
    const auto& indices = rounded_.Indices();
    SDL_RenderGeometry(target_, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
    return;
  }
  SDL_SetRenderDrawColor(target_, color.r, color.g, color.b, color.a);
  if (blend == SDL_BLENDMODE_NONE && CoversTarget(r)) {
    SDL_RenderClear(target_);  // the same pixels, and a rasterizer clears far faster than it fills
    return;
  }
  SDL_FRect f{r.x, r.y, r.w, r.h};
  SDL_RenderFillRectF(target_, &f);
}

bool SdlRenderer::CoversTarget(const RectF& r) const {
  auto covers = [this](const RectF& a) {
    return a.x <= 0 && a.y <= 0 && a.x + a.w >= static_cast<float>(mapping_.TargetWidth()) &&
           a.y + a.h >= static_cast<float>(mapping_.TargetHeight());
  };
  // A clear ignores the clip, so the clip must not hold anything back either.
  return clips_.empty() && covers(mapping_.CanvasArea()) && covers(r);
}

void SdlRenderer::FillCircle(Vec2 center, float radius, Color color) {
  // The radius is half the square's side, so the rounded corners meet and leave no straight parts.
  FillRect({center.x - radius, center.y - radius, radius * 2, radius * 2}, color, radius);
}

void SdlRenderer::FillTriangles(std::span<const Vertex> vertices) {
  triangles_.clear();
  bool opaque = true;
  for (const Vertex& v : vertices) {
    triangles_.push_back(ToSdlVertex(mapping_.ToTarget(v.pos), ToSdlColor(v.color)));
    // One translucent vertex is enough to have the whole batch blended, as a single blend mode
    // serves the call.
    opaque = opaque && triangles_.back().color.a == 255;
  }
  int whole = static_cast<int>(triangles_.size() / 3 * 3);  // a trailing partial triangle is not drawable
  if (whole == 0) return;
  SDL_SetRenderDrawBlendMode(target_, BlendFor(opaque));
  SDL_RenderGeometry(target_, nullptr, triangles_.data(), whole, nullptr, 0);
}

void SdlRenderer::DrawPicture(const Picture& picture, const RectF& uv, const RectF& dst, Color tint) {
  pictures_.Draw(picture, uv, mapping_.ToTarget(dst), tint);
}

void SdlRenderer::DrawText(std::string_view utf8, const TextStyle& style, const RectF& box, Color color) {
  text_.Draw(utf8, style, mapping_.ToTarget(box), mapping_.Scale(), color);
}

void SdlRenderer::PushClip(const RectF& rect) {
  // The first clip is cut to the canvas and each later one to its parent, so ApplyClip needs only
  // the top entry and no clip can reach the bars.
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
  // Both edges are rounded and the size taken between them, so clips that share an edge leave no
  // gap. From x 0.4 with width 10.2 the edges are 0 and 11, giving 11 pixels where rounding the
  // width alone would give 10.
  int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
  SDL_Rect clip{x0, y0, static_cast<int>(std::lround(r.x + r.w)) - x0, static_cast<int>(std::lround(r.y + r.h)) - y0};
  SDL_RenderSetClipRect(target_, &clip);
}

}  // namespace engine
