/*
 * Paints square pictures by asking a colour function for every pixel, and turns integer pairs into
 * repeatable pseudo-random numbers.
 */
#include "puzzle/PaintedColor.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace slide {

float Hash(int a, int b) {
  std::uint32_t h = static_cast<std::uint32_t>(a) * 374761393u + static_cast<std::uint32_t>(b) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // The low 16 bits give a value from 0 up to, but not reaching, 1.
  return static_cast<float>(h & 0xffffu) / 65536.0f;
}

engine::PicturePtr Paint(int size, std::string name, const std::function<Rgb(float u, float v)>& scene) {
  auto picture = std::make_shared<engine::Picture>(size, size, std::move(name));
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Sampled at pixel centres: at size 4 the first u is 0.125.
      Rgb c = scene((static_cast<float>(x) + 0.5f) / static_cast<float>(size),
                    (static_cast<float>(y) + 0.5f) / static_cast<float>(size));
      picture->Set(x, y,
                   engine::Picture::Pack(static_cast<int>(c.r), static_cast<int>(c.g), static_cast<int>(c.b), 255));
    }
  picture->MarkChanged();
  return picture;
}

}  // namespace slide
