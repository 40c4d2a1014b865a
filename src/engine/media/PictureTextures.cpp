/*
 * Copies pictures to a renderer through one cached texture each, keyed by the picture's address.
 * Draw skips empty pictures, has TextureFor upload, refresh or reuse the texture, then tints and
 * copies it. Idle time is counted in NextFrame calls, so the caller has to make one per frame.
 */
#include "engine/media/PictureTextures.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/media/SdlColor.h"

namespace engine {

namespace {

// Pictures belong to the game and are drawn every frame while shown; a second without use means gone.
constexpr std::uint64_t kMaxIdleFrames = 60;
// A cap out of reach, so size alone lets no texture go.
constexpr std::size_t kNoSizeCap = std::numeric_limits<std::size_t>::max();

}  // namespace

PictureTextures::PictureTextures(SDL_Renderer* target) : target_(target), cache_(kMaxIdleFrames, kNoSizeCap) {}

void PictureTextures::Draw(const Picture& picture, const RectF& uv, const RectF& dst, Color tint) {
  if (picture.Width() <= 0 || picture.Height() <= 0) return;
  SDL_Texture* texture = TextureFor(picture);
  if (!texture) return;
  SDL_Color c = ToSdlColor(tint);
  // The tint is state of the cached texture, so each draw sets it again, even for white.
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  float w = static_cast<float>(picture.Width()), h = static_cast<float>(picture.Height());
  // Rounded to whole pixels: uv.x 0.25 of a picture 130 wide is 32.5, so 33.
  SDL_Rect src{static_cast<int>(std::lround(uv.x * w)), static_cast<int>(std::lround(uv.y * h)),
               static_cast<int>(std::lround(uv.w * w)), static_cast<int>(std::lround(uv.h * h))};
  SDL_FRect to{dst.x, dst.y, dst.w, dst.h};
  SDL_RenderCopyF(target_, texture, &src, &to);
}

SDL_Texture* PictureTextures::TextureFor(const Picture& picture) {
  Cache::Entry* entry = cache_.Find(&picture);
  // The address alone may belong to a new picture once the old one died; its pixels and size tell them apart.
  bool same = entry && entry->source == picture.Pixels() && entry->width == picture.Width() &&
              entry->height == picture.Height();
  if (!same) return cache_.Put(&picture, Upload(picture)).texture;
  // A new version rewrites the pixels in place. A null texture from a failed upload is left as it
  // is, so the failure is not logged at every draw.
  if (entry->texture && entry->version != picture.Version()) {
    SDL_UpdateTexture(entry->texture, nullptr, picture.Pixels(), picture.Width() * 4);
    entry->version = picture.Version();
  }
  return entry->texture;
}

PictureTextures::Cache::Entry PictureTextures::Upload(const Picture& picture) {
  Cache::Entry entry{nullptr, picture.Width(), picture.Height(), picture.Version(), picture.Pixels()};
  entry.texture =
      SDL_CreateTexture(target_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, picture.Width(), picture.Height());
  if (!entry.texture) {
    Log::ErrorFormat("picture {0}: cannot make a {1}x{2} texture: {3}", picture.Name(), picture.Width(),
                     picture.Height(), SDL_GetError());
    return entry;
  }
  SDL_UpdateTexture(entry.texture, nullptr, picture.Pixels(), picture.Width() * 4);
  // Without blending the alpha of the picture and of the tint would have no effect.
  SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
  return entry;
}

}  // namespace engine
