#include "engine/media/SoftwareCanvas.h"

#include <SDL_image.h>

#include <cstring>

#include "engine/core/Log.h"

namespace engine {

SoftwareCanvas::SoftwareCanvas(int width, int height, std::shared_ptr<FontLibrary> fonts) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface_) target_ = SDL_CreateSoftwareRenderer(surface_);
  if (!target_) {
    Log::ErrorFormat("software canvas {0}x{1}: {2}", width, height, SDL_GetError());
    return;
  }
  renderer_ = std::make_unique<SdlRenderer>(target_, std::move(fonts));
}

SoftwareCanvas::~SoftwareCanvas() {
  renderer_.reset();  // its textures belong to the SDL renderer and must go first
  if (target_) SDL_DestroyRenderer(target_);
  if (surface_) SDL_FreeSurface(surface_);
}

void SoftwareCanvas::Draw(const DrawFunction& draw) {
  if (!Ok()) return;
  renderer_->BeginFrame();
  draw(*renderer_);
  SDL_RenderFlush(target_);
}

bool SoftwareCanvas::Capture(const std::string& path, const DrawFunction& draw) {
  if (!Ok()) return false;
  Draw(draw);
  if (IMG_SavePNG(surface_, path.c_str()) != 0) {
    Log::ErrorFormat("screenshot {0}: {1}", path, IMG_GetError());
    return false;
  }
  return true;
}

std::uint32_t SoftwareCanvas::Pixel(int x, int y) const {
  std::uint32_t value = 0;
  const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch;
  std::memcpy(&value, row + static_cast<size_t>(x) * 4, sizeof value);
  return value;
}

}  // namespace engine
