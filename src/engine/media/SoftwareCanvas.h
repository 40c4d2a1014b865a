#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/backend/Backend.h"
#include "engine/core/WriteResult.h"
#include "engine/media/SdlRenderer.h"

namespace engine {

// An RGBA surface with a software renderer on it: draws without a display or SDL video, for screenshots.
class SoftwareCanvas {
 public:
  SoftwareCanvas(int width, int height, std::shared_ptr<FontLibrary> fonts = std::make_shared<FontLibrary>());
  ~SoftwareCanvas();
  SoftwareCanvas(const SoftwareCanvas&) = delete;
  SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

  // False (logged) when the surface or renderer could not be made.
  bool Ok() const { return renderer_ != nullptr; }
  // Draws one frame on black and waits until every pixel is on the surface.
  void Draw(const DrawFunction& draw);
  // Draws one frame and writes it as PNG; false with the reason when the file was not written whole.
  WriteResult Capture(const std::string& path, const DrawFunction& draw);
  // 0xAABBGGRR, as in Picture.
  std::uint32_t Pixel(int x, int y) const;
  const SdlRenderer& Drawer() const { return *renderer_; }
  int Width() const { return surface_ ? surface_->w : 0; }
  int Height() const { return surface_ ? surface_->h : 0; }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* target_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
};

}  // namespace engine
