#pragma once

#include <SDL.h>

#include <string>
#include <vector>

namespace engine {

// PNG files read and written with libpng, which the font library loads anyway: SDL_image would bring its
// TIFF, WebP and JPEG decoders and their libraries into every start.
class PngCodec {
 public:
  // The picture in `path` as an RGBA32 surface for the caller to free (a picture without alpha is opaque),
  // or null with `error` saying why.
  static SDL_Surface* Read(const std::string& path, std::string& error);
  // An RGB24 surface as the bytes of a PNG file; false with `error` saying why.
  static bool Write(const SDL_Surface* rgb, std::vector<char>& png, std::string& error);
};

}  // namespace engine
