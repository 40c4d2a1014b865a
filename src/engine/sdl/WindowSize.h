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

  // Part of a display, in screen units.
  struct Area {
    int x = 0, y = 0, width = 0, height = 0;
  };
  // The window manager's frame around the window's inside.
  struct Borders {
    int top = 0, left = 0, bottom = 0, right = 0;
  };
  struct Position {
    int x = 0, y = 0;
  };
  // Where the inside of a window of this size goes so that it and its frame sit in the middle of `area`; one
  // too large for the area keeps its top left corner (and the title bar) inside it.
  Position CentredIn(Area area, Borders borders) const;
};

}  // namespace engine
