/*
 * Draws strings as cached white textures that are tinted and placed on each draw. Draw builds a
 * key from what shapes the pixels and asks the cache; on a miss Render breaks the text into lines,
 * joins them on one surface, and uploads only the inked part. The layout kept beside the texture
 * remembers the full size of the lines, so alignment does not depend on the trimmed margins.
 * NextFrame has to run once a frame for entries to age.
 */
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
// Counted at four bytes a pixel, so about eight textures of 1920 x 1080 fit. The cache checks it
// in NextFrame, so a single frame may go over.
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
    // Empty lines keep a null slot, so the index below is still the row number and blank lines
    // take up their height.
    rendered.push_back(s);
  }
  const int skip = TTF_FontLineSkip(font);
  SDL_Surface* out = width > 0 ? SDL_CreateRGBSurfaceWithFormat(0, width, skip * static_cast<int>(lines.size()), 32,
                                                                SDL_PIXELFORMAT_ARGB8888)
                               : nullptr;
  // This runs even when there is no output surface, because each rendered line must still be
  // freed.
  for (std::size_t i = 0; i < rendered.size(); ++i) {
    SDL_Surface* s = rendered[i];
    if (!s) continue;
    if (out) {
      // Copies the alpha as it is. Blending onto the transparent surface would multiply the white
      // by its alpha, and glyph edges would be darkened again when drawn.
      SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
      SDL_Rect at{static_cast<int>(std::lround((width - s->w) * Fraction(align))), skip * static_cast<int>(i), s->w,
                  s->h};
      SDL_BlitSurface(s, nullptr, out, &at);
    }
    SDL_FreeSurface(s);
  }
  return out;
}

// The smallest rectangle holding every pixel of `lines` (ARGB8888) that is not fully transparent.
SDL_Rect InkBounds(const SDL_Surface* lines) {
  int x0 = lines->w, y0 = lines->h, x1 = -1, y1 = -1;
  for (int y = 0; y < lines->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(lines->pixels) + y * lines->pitch);
    for (int x = 0; x < lines->w; ++x) {
      if ((row[x] >> 24) == 0) continue;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      // Rows are visited downwards, so the latest inked row is the lowest.
      y1 = y;
    }
  }
  // Both edges are inclusive, hence the + 1: ink in columns 3 to 7 is 5 wide. x1 still at -1 means
  // no ink was found.
  return x1 < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace

TextPainter::TextPainter(SDL_Renderer* target, std::shared_ptr<FontLibrary> fonts)
    : target_(target), fonts_(std::move(fonts)), cache_(kMaxIdleFrames, kMaxBytes, true) {}

void TextPainter::Draw(std::string_view utf8, const TextStyle& style, const RectF& box, float scale, Color color) {
  if (utf8.empty()) return;
  // Rounded down so that the wrap width never exceeds the box. A box under one pixel wide counts
  // as unwrapped.
  int wrapWidth = style.wrap && box.w >= 1 ? static_cast<int>(box.w) : 0;
  // Whatever changes the rendered pixels must be in the key. Colour and vertical alignment are
  // left out because they only affect how the finished texture is drawn. Size 12 at scale 1.5 is
  // keyed as 18 pixels, and tiny sizes stop at 1.
  Key key{std::string(utf8), std::max(1, static_cast<int>(std::lround(style.size * scale))), style.bold, wrapWidth,
          style.align};
  Cache::Entry* entry = cache_.Find(key);
  if (!entry) entry = &cache_.Put(key, Render(key));
  if (!entry->texture) return;

  SDL_Color c = ToSdlColor(color);
  // Set before every draw, since the texture is shared between colours and keeps the last tint
  // given to it.
  SDL_SetTextureColorMod(entry->texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(entry->texture, c.a);
  const Layout& lines = entry->extra;
  // Whole pixels keep glyphs as crisp as they were rendered.
  SDL_FRect dst{std::round(box.x + (box.w - static_cast<float>(lines.width)) * Fraction(style.align)) +
                    static_cast<float>(lines.inkX),
                std::round(box.y + (box.h - static_cast<float>(lines.height)) * Fraction(style.valign)) +
                    static_cast<float>(lines.inkY),
                static_cast<float>(entry->width), static_cast<float>(entry->height)};
  SDL_RenderCopyF(target_, entry->texture, nullptr, &dst);
}

TextPainter::Cache::Entry TextPainter::Render(const Key& key) {
  Cache::Entry entry;
  TTF_Font* font = fonts_->Get(key.pixelSize, key.bold);
  if (!font) return entry;
  // Rendered white; the colour is applied when drawing, so one texture serves every colour.
  const std::vector<std::string> lines = LineBreaker::Break(font, key.text, key.wrapWidth);
  // With nothing but empty lines RenderLines returns null, which would be logged below as a
  // failure.
  if (std::ranges::all_of(lines, [](const std::string& l) { return l.empty(); })) return entry;
  SDL_Surface* surface = RenderLines(font, lines, key.align);
  if (!surface) {
    Log::WarningFormat("text: cannot render \"{0}\": {1}", key.text, TTF_GetError());
    return entry;
  }
  entry.extra = Layout{surface->w, surface->h, 0, 0};
  SDL_Rect ink = InkBounds(surface);
  entry.extra.inkX = ink.x;
  entry.extra.inkY = ink.y;
  entry.width = ink.w;
  entry.height = ink.h;
  // Text of spaces alone has a surface but no ink, and its entry stays without a texture.
  if (ink.w > 0 && ink.h > 0) entry.texture = Upload(surface, ink);
  SDL_FreeSurface(surface);
  return entry;
}

SDL_Texture* TextPainter::Upload(SDL_Surface* lines, const SDL_Rect& ink) {
  SDL_Texture* texture = SDL_CreateTexture(target_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, ink.w, ink.h);
  if (!texture) {
    Log::WarningFormat("text: cannot make a {0}x{1} texture: {2}", ink.w, ink.h, SDL_GetError());
    return nullptr;
  }
  // Starts at the first inked pixel but steps by the full surface's pitch, which skips the margins
  // of each row. With ink at (3, 2) and a pitch of 400 the offset is 2 * 400 + 3 * 4 = 812 bytes.
  const Uint8* first = static_cast<const Uint8*>(lines->pixels) + ink.y * lines->pitch + ink.x * 4;
  SDL_UpdateTexture(texture, nullptr, first, lines->pitch);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

}  // namespace engine
