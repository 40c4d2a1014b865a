#include "cards/CardFaces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/render/Picture.h"
#include "engine/resources/Resources.h"
#include "frame/ui/Style.h"

namespace concent {

namespace style = game::style;

namespace {

constexpr int kSize = 160;
constexpr int kShapes = 5;
constexpr float kHalf = 0.36f;  // shape half-size, in face units

// Is (x, y), centred face units in -0.5 … 0.5, inside shape `shape`?
bool Inside(int shape, float x, float y) {
  switch (shape) {
    case 0:
      return x * x + y * y <= kHalf * kHalf;  // ball
    case 1:
      return std::fabs(x) <= kHalf * 0.85f && std::fabs(y) <= kHalf * 0.85f;  // block
    case 2:
      return y <= kHalf * 0.8f && y >= -kHalf && std::fabs(x) <= (y + kHalf) * 0.62f;  // peak
    case 3:
      return std::fabs(x) + std::fabs(y) <= kHalf * 1.15f;  // gem
    default: {                                              // cloud: three lobes
      auto lobe = [&](float cx, float cy, float r) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
      return lobe(-0.17f, 0.06f, 0.2f) || lobe(0.17f, 0.06f, 0.2f) || lobe(0, -0.1f, 0.22f);
    }
  }
}

// Two eyes and a smile make every shape a little character.
bool IsFeature(float x, float y) {
  auto dot = [&](float cx, float cy, float r) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
  if (dot(-0.09f, -0.03f, 0.035f) || dot(0.09f, -0.03f, 0.035f)) return true;
  const float d = std::sqrt(x * x + (y - 0.02f) * (y - 0.02f));
  return y > 0.06f && std::fabs(d - 0.1f) < 0.018f;
}

// Pips along the top-left and bottom-right corners, one more for each colour: faces of one shape still tell
// apart for a player who cannot tell blue from purple.
bool IsPip(int colorIndex, float x, float y) {
  constexpr float kInset = 0.42f, kStep = 0.075f, kRadius = 0.028f;
  for (int i = 0; i <= colorIndex; ++i) {
    const float cx = -kInset + kStep * static_cast<float>(i);
    for (float sign : {1.0f, -1.0f}) {
      const float dx = x - sign * cx, dy = y + sign * kInset;
      if (dx * dx + dy * dy <= kRadius * kRadius) return true;
    }
  }
  return false;
}

// The card's own rounded outline, so the back sits on the base like a rounded panel.
bool InRoundedSquare(int px, int py) {
  constexpr int kRadius = 14;
  const int cx = std::clamp(px, kRadius, kSize - 1 - kRadius), cy = std::clamp(py, kRadius, kSize - 1 - kRadius);
  return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= kRadius * kRadius;
}

std::uint32_t Packed(engine::Color c) {
  return engine::Picture::Pack(static_cast<int>(c.r * 255), static_cast<int>(c.g * 255), static_cast<int>(c.b * 255),
                               255);
}

engine::PicturePtr DrawFace(int type, engine::Color color) {
  char name[32];
  std::snprintf(name, sizeof name, "card/card%02d", type);
  auto picture = std::make_shared<engine::Picture>(kSize, kSize, name);
  const std::uint32_t fill = Packed(color);
  const std::uint32_t feature = Packed(style::kBackground);
  for (int py = 0; py < kSize; ++py)
    for (int px = 0; px < kSize; ++px) {
      const float x = (px + 0.5f) / kSize - 0.5f, y = (py + 0.5f) / kSize - 0.5f;
      std::uint32_t pixel = 0;
      if (Inside(type % kShapes, x, y)) pixel = IsFeature(x, y) ? feature : fill;
      if (IsPip(type / kShapes, x, y)) pixel = fill;
      picture->Set(px, py, pixel);
    }
  picture->MarkChanged();
  return picture;
}

}  // namespace

engine::PicturePtr DrawCardBack() {
  constexpr int kTile = 32;
  auto picture = std::make_shared<engine::Picture>(kSize, kSize, "card/back");
  const std::uint32_t ground = Packed(engine::Color::Rgb(74, 144, 226));
  const std::uint32_t mark = Packed(engine::Color::Rgb(120, 176, 240));
  for (int py = 0; py < kSize; ++py)
    for (int px = 0; px < kSize; ++px) {
      const int dx = std::abs(px % kTile - kTile / 2), dy = std::abs(py % kTile - kTile / 2);
      picture->Set(px, py, InRoundedSquare(px, py) ? (dx + dy <= kTile / 4 ? mark : ground) : 0);
    }
  picture->MarkChanged();
  return picture;
}

void RegisterCardFaces(engine::Resources& resources) {
  // Four colours times five shapes: every pair differs from every other in shape or in colour.
  const auto& colors = style::kOperatorColors;
  for (int type = 0; type < 20; ++type) {
    char path[32];
    std::snprintf(path, sizeof path, "card/card%02d", type);
    resources.Register(path, DrawFace(type, colors[static_cast<size_t>(type / kShapes)]));
  }
}

}  // namespace concent
