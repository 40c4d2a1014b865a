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
  using Cache = TextureCache<Key>;

  Cache::Entry Render(const Key& key);

  SDL_Renderer* target_;
  std::shared_ptr<FontLibrary> fonts_;
  Cache cache_;
};

}  // namespace engine
