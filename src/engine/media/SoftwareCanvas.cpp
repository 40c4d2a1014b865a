#include "engine/media/SoftwareCanvas.h"

#include <cstring>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"
#include "engine/media/PngCodec.h"

namespace engine {

namespace {

// The PNG in memory, so that writing the file (and every failure of it) is ours to check. It has no alpha:
// the frame starts opaque, and what blending leaves in the surface's alpha is no part of the picture.
bool EncodePng(SDL_Surface* surface, std::vector<char>& png, std::string& error) {
  SDL_Surface* opaque = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0);
  if (!opaque) {
    error = SDL_GetError();
    return false;
  }
  const bool encoded = PngCodec::Write(opaque, png, error);
  SDL_FreeSurface(opaque);
  return encoded;
}

}  // namespace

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

WriteResult SoftwareCanvas::Capture(const std::string& path, const DrawFunction& draw) {
  if (!Ok()) return {"no canvas to draw on"};
  Draw(draw);
  std::vector<char> png;
  std::string error;
  if (!EncodePng(surface_, png, error)) return {"cannot encode the picture: " + error};
  return RegularFile::Replace(path, {png.data(), png.size()});
}

std::uint32_t SoftwareCanvas::Pixel(int x, int y) const {
  std::uint32_t value = 0;
  const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch;
  std::memcpy(&value, row + static_cast<size_t>(x) * 4, sizeof value);
  return value;
}

}  // namespace engine
