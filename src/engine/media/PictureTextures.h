#pragma once

#include <SDL.h>

#include "engine/math/Color.h"
#include "engine/math/RectF.h"
#include "engine/media/TextureCache.h"
#include "engine/render/Picture.h"

namespace engine {

// Draws pictures on one SDL renderer through textures uploaded on first use and again when a picture
// changes. A picture's texture goes once the picture has not been drawn for a while, which is also how
// textures of pictures that died are let go.
class PictureTextures {
 public:
  explicit PictureTextures(SDL_Renderer* target);

  // `uv` is the picture's sub-rectangle in 0..1 units, `dst` is in target pixels.
  void Draw(const Picture& picture, const RectF& uv, const RectF& dst, Color tint);
  void NextFrame() { cache_.NextFrame(); }
  std::size_t CachedCount() const { return cache_.Size(); }

 private:
  using Cache = TextureCache<const Picture*>;

  SDL_Texture* TextureFor(const Picture& picture);
  Cache::Entry Upload(const Picture& picture);

  SDL_Renderer* target_;
  Cache cache_;
};

}  // namespace engine
