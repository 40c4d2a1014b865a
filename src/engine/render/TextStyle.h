#pragma once

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

struct TextStyle {
  float size = 48;  // canvas pixels
  TextAlign align = TextAlign::Center;
  TextVAlign valign = TextVAlign::Middle;
  bool bold = false;
  bool wrap = true;  // wrap at the box width; '\n' always breaks
};

}  // namespace engine
