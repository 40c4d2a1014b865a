#pragma once

#include <SDL_ttf.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Splits text into the lines it is drawn in: at every '\n', and where a line would be wider than the box.
// A line breaks after its last blank, or, in Japanese text that has none, between any two characters except
// before closing punctuation. Lines are measured with the font they are drawn in.
class LineBreaker {
 public:
  // width 0: break only at '\n'.
  static std::vector<std::string> Break(TTF_Font* font, std::string_view utf8, int width);

 private:
  static void BreakParagraph(TTF_Font* font, std::string_view paragraph, int width, std::vector<std::string>& out);
};

}  // namespace engine
