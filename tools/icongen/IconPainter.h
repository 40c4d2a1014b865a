#pragma once

#include <cstdint>
#include <vector>

namespace icongen {

// Paints the program's icon: a rounded tile holding the four operator buttons of the quiz. Drawn from
// shapes, several samples per pixel for smooth edges, so no picture from elsewhere is needed.
class IconPainter {
 public:
  explicit IconPainter(int size) : size_(size) {}

  // RGBA, row by row, size x size pixels.
  std::vector<std::uint8_t> Paint() const;

 private:
  struct Rgba {
    float r, g, b, a;
  };
  // The icon's colour at a point of the unit square (0..1 on both axes).
  static Rgba Sample(float x, float y);
  static bool InRoundedSquare(float x, float y, float half, float radius);
  static bool InOperator(int index, float x, float y);

  int size_;
};

}  // namespace icongen
