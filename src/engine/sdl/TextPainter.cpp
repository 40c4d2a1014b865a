#include "engine/sdl/TextPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/sdl/SdlColor.h"

namespace engine {

namespace {

// About three seconds at 60 frames a second, and room for a few hundred screen-sized labels.
constexpr std::uint64_t kMaxIdleFrames = 180;
constexpr std::size_t kMaxBytes = 64u << 20;

int WrappedAlign(TextAlign align) {
  switch (align) {
    case TextAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlign::Center: return TTF_WRAPPED_ALIGN_CENTER;
    case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
  }
  return TTF_WRAPPED_ALIGN_LEFT;
}

// How much of the room left in the box goes before the text.
float Fraction(TextAlign align) { return align == TextAlign::Left ? 0.0f : align == TextAlign::Center ? 0.5f : 1.0f; }
float Fraction(TextVAlign align) { return align == TextVAlign::Top ? 0.0f : align == TextVAlign::Middle ? 0.5f : 1.0f; }

}  // namespace

TextPainter::TextPainter(SDL_Renderer* target, std::shared_ptr<FontLibrary> fonts)
    : target_(target), fonts_(std::move(fonts)), cache_(kMaxIdleFrames, kMaxBytes) {}

void TextPainter::Draw(std::string_view utf8, const TextStyle& style, const RectF& box, float scale, Color color) {
  if (utf8.empty()) return;
  int wrapWidth = style.wrap && box.w >= 1 ? static_cast<int>(box.w) : 0;
  Key key{std::string(utf8), std::max(1, static_cast<int>(std::lround(style.size * scale))), style.bold, wrapWidth,
          style.align};
  Cache::Entry* entry = cache_.Find(key);
  if (!entry) entry = &cache_.Put(key, Render(key));
  if (!entry->texture) return;

  SDL_Color c = ToSdlColor(color);
  SDL_SetTextureColorMod(entry->texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(entry->texture, c.a);
  float w = static_cast<float>(entry->width), h = static_cast<float>(entry->height);
  // Whole pixels keep glyphs as crisp as they were rendered.
  SDL_FRect dst{std::round(box.x + (box.w - w) * Fraction(style.align)),
                std::round(box.y + (box.h - h) * Fraction(style.valign)), w, h};
  SDL_RenderCopyF(target_, entry->texture, nullptr, &dst);
}

TextPainter::Cache::Entry TextPainter::Render(const Key& key) {
  Cache::Entry entry;
  TTF_Font* font = fonts_->Get(key.pixelSize, key.bold);
  if (!font) return entry;
  TTF_SetFontWrappedAlign(font, WrappedAlign(key.align));
  // Rendered white; the colour is applied when drawing, so one texture serves every colour.
  SDL_Surface* surface =
      TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), SDL_Color{255, 255, 255, 255}, key.wrapWidth);
  if (!surface) {
    Log::WarningFormat("text: cannot render \"{0}\": {1}", key.text, TTF_GetError());
    return entry;
  }
  entry.texture = SDL_CreateTextureFromSurface(target_, surface);
  entry.width = surface->w;
  entry.height = surface->h;
  SDL_FreeSurface(surface);
  if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
  return entry;
}

}  // namespace engine
