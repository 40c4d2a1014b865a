/*
 * Starts a picture with every pixel 0, fully transparent; each side is widened before multiplying.
 */
#include "engine/render/Picture.h"

namespace engine {

Picture::Picture(int width, int height, std::string name)
    : width_(width),
      height_(height),
      name_(std::move(name)),
      pixels_(static_cast<size_t>(width) * static_cast<size_t>(height), 0) {}

}  // namespace engine
