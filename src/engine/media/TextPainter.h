#pragma once

#include <SDL.h>

#include <compare>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/RectF.h"
#include "engine/media/FontLibrary.h"
#include "engine/media/TextureCache.h"
#include "engine/render/TextStyle.h"

namespace engine {

// Draws text on one SDL renderer, keeping each rendered string as a texture while it keeps being drawn:
// rendering a string costs far more than drawing its texture again.
class TextPainter {
 public:
  TextPainter(SDL_Renderer* target, std::shared_ptr<FontLibrary> fonts);

  // `box` is in target pixels; `scale` turns the style's canvas size into target pixels.
  void Draw(std::string_view utf8, const TextStyle& style, const RectF& box, float scale, Color color);
  void NextFrame() { cache_.NextFrame(); }
  std::size_t CachedCount() const { return cache_.Size(); }

 private:
  struct Key {
    std::string text;
    int pixelSize;
    bool bold;
    int wrapWidth;  // 0: break only at '\n'
    TextAlign align;
    auto operator<=>(const Key&) const = default;
  };
  // A text's texture keeps only the part of its lines that has ink: blank margins cost a blend per pixel
  // on every draw and change nothing.
  struct Layout {
    int width = 0, height = 0;  // of the lines as rendered, which alignment places in the box
    int inkX = 0, inkY = 0;     // where the texture lies in them
  };
  using Cache = TextureCache<Key, Layout>;

  Cache::Entry Render(const Key& key);
  // The inked part of `lines` as a texture; null (logged) when none could be made.
  SDL_Texture* Upload(SDL_Surface* lines, const SDL_Rect& ink);

  SDL_Renderer* target_;
  std::shared_ptr<FontLibrary> fonts_;
  Cache cache_;
};

}  // namespace engine
