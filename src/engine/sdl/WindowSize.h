#pragma once

namespace engine {

// A window's size in screen units.
struct WindowSize {
  int width = 0;
  int height = 0;

  // Below this the quiz's numbers and buttons get too small to read and hit.
  static constexpr int kMinimumWidth = 270;
  static constexpr int kMinimumHeight = 480;

  // The largest window of the canvas's shape that fits an area of the display; the minimum where the area
  // is smaller than that (the window manager then lets it overhang).
  static WindowSize FitCanvas(int areaWidth, int areaHeight);
  // The minimum size, but never larger than `fitted`, so a small display still lets the window shrink to fit.
  static WindowSize Minimum(WindowSize fitted);
};

}  // namespace engine
