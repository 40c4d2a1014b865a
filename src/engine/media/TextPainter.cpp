#include "engine/media/TextPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/media/LineBreaker.h"
#include "engine/media/SdlColor.h"

namespace engine {

namespace {

// About three seconds at 60 frames a second, and room for a few hundred screen-sized labels.
constexpr std::uint64_t kMaxIdleFrames = 180;
constexpr std::size_t kMaxBytes = 64u << 20;

// How much of the room left in the box goes before the text.
float Fraction(TextAlign align) { return align == TextAlign::Left ? 0.0f : align == TextAlign::Center ? 0.5f : 1.0f; }
float Fraction(TextVAlign align) { return align == TextVAlign::Top ? 0.0f : align == TextVAlign::Middle ? 0.5f : 1.0f; }

// Renders the lines white, one below the other, each aligned in the widest line's width.
SDL_Surface* RenderLines(TTF_Font* font, const std::vector<std::string>& lines, TextAlign align) {
  std::vector<SDL_Surface*> rendered;
  int width = 0;
  for (const std::string& line : lines) {
    SDL_Surface* s = line.empty() ? nullptr : TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (s) width = std::max(width, s->w);
    rendered.push_back(s);
  }
  const int skip = TTF_FontLineSkip(font);
  SDL_Surface* out = width > 0 ? SDL_CreateRGBSurfaceWithFormat(0, width, skip * static_cast<int>(lines.size()), 32,
                                                                SDL_PIXELFORMAT_ARGB8888)
                               : nullptr;
  for (std::size_t i = 0; i < rendered.size(); ++i) {
    SDL_Surface* s = rendered[i];
    if (!s) continue;
    if (out) {
      SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
      SDL_Rect at{static_cast<int>(std::lround((width - s->w) * Fraction(align))), skip * static_cast<int>(i), s->w,
                  s->h};
      SDL_BlitSurface(s, nullptr, out, &at);
    }
    SDL_FreeSurface(s);
  }
  return out;
}

}  // namespace

TextPainter::TextPainter(SDL_Renderer* target, std::shared_ptr<FontLibrary> fonts)
    : target_(target), fonts_(std::move(fonts)), cache_(kMaxIdleFrames, kMaxBytes, true) {}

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
  // Rendered white; the colour is applied when drawing, so one texture serves every colour.
  const std::vector<std::string> lines = LineBreaker::Break(font, key.text, key.wrapWidth);
  if (std::ranges::all_of(lines, [](const std::string& l) { return l.empty(); })) return entry;
  SDL_Surface* surface = RenderLines(font, lines, key.align);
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
