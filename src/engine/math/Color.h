/*
 * Plain RGBA value whose product tints one colour by another, alpha included; the default is
 * opaque white, which leaves the other factor unchanged.
 */
#pragma once

namespace engine {

// RGBA, each channel 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  friend bool operator==(Color, Color) = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // Takes 0..255 channels but alpha already as 0..1, and clamps nothing.
  static constexpr Color Rgb(int r, int g, int b, float a = 1) { return {r / 255.f, g / 255.f, b / 255.f, a}; }
  // Hue, saturation and value all 0..1.
  static Color FromHsv(float h, float s, float v, float a = 1);
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
};

}  // namespace engine
