#include "puzzle/NumberTiles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "puzzle/PaintedColor.h"

namespace slide {

namespace {

struct Segment {
  float x0, y0, x1, y1;
};

// A seven-segment digit in a box 1 wide and 2 tall: top, top right, bottom right, bottom, bottom left, top left,
// middle.
constexpr std::array<Segment, 7> kSegments{
    {{0, 0, 1, 0}, {1, 0, 1, 1}, {1, 1, 1, 2}, {0, 2, 1, 2}, {0, 1, 0, 2}, {0, 0, 0, 1}, {0, 1, 1, 1}}};
// The segments each digit lights, one bit a segment in the order above.
constexpr std::array<unsigned, 10> kDigits{0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};
constexpr float kStroke = 0.26f;  // of a digit's width

float DistanceToSegment(float x, float y, const Segment& s) {
  const float dx = s.x1 - s.x0, dy = s.y1 - s.y0;
  const float t = std::clamp(((x - s.x0) * dx + (y - s.y0) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  const float px = s.x0 + t * dx - x, py = s.y0 + t * dy - y;
  return std::sqrt(px * px + py * py);
}

// How much of the point (x, y), in digit widths from the digit's top-left corner, the digit covers; `pixel` is
// a pixel's size in the same units, for smooth edges.
float DigitCover(int digit, float x, float y, float pixel) {
  float nearest = 1e9f;
  for (std::size_t i = 0; i < kSegments.size(); ++i)
    if (kDigits[static_cast<std::size_t>(digit)] & (1u << i))
      nearest = std::min(nearest, DistanceToSegment(x, y, kSegments[i]));
  return std::clamp((kStroke / 2 - nearest) / pixel + 0.5f, 0.0f, 1.0f);
}

// The colour of the tile numbered `number` at (fx, fy), 0..1 across the tile.
Rgb Tile(int number, int count, float fx, float fy, float pixel) {
  const Rgb gap{24, 32, 56};
  constexpr float kInset = 0.05f, kRound = 0.14f;
  const float ex = std::max({kInset + kRound - fx, fx - (1 - kInset - kRound), 0.0f});
  const float ey = std::max({kInset + kRound - fy, fy - (1 - kInset - kRound), 0.0f});
  if (std::sqrt(ex * ex + ey * ey) > kRound) return gap;
  const float t = static_cast<float>(number - 1) / static_cast<float>(std::max(1, count - 1));
  const Rgb tile = Mix(Mix({255, 214, 140}, {150, 210, 240}, t), {255, 255, 255}, 0.25f * (1 - fy));
  const std::string digits = std::to_string(number);
  const float width = 0.22f, gapBetween = 0.12f;
  const float textWidth =
      width * static_cast<float>(digits.size()) + gapBetween * static_cast<float>(digits.size() - 1);
  const float left = 0.5f - textWidth / 2, top = 0.5f - width;
  float cover = 0;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    const float x0 = left + static_cast<float>(i) * (width + gapBetween);
    cover = std::max(cover, DigitCover(digits[i] - '0', (fx - x0) / width, (fy - top) / width, pixel / width));
  }
  return Mix(tile, gap, cover);
}

}  // namespace

engine::PicturePtr PaintNumberTiles(int size, int side) {
  const float pixel = static_cast<float>(side) / static_cast<float>(size);  // of a tile
  return Paint(size, "puzzle numbers " + std::to_string(side), [side, pixel](float u, float v) {
    const float cx = u * static_cast<float>(side), cy = v * static_cast<float>(side);
    const int column = std::min(side - 1, static_cast<int>(cx)), row = std::min(side - 1, static_cast<int>(cy));
    return Tile(row * side + column + 1, side * side, cx - static_cast<float>(column), cy - static_cast<float>(row),
                pixel);
  });
}

}  // namespace slide
