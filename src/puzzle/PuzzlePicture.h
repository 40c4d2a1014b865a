#pragma once

#include "engine/render/Picture.h"

namespace slide {

// The slide puzzle's picture, painted by code: a lakeside at sunset, with enough shapes and colour changes
// that each of its nine parts can be told apart.
engine::PicturePtr PaintPuzzlePicture(int size);

}  // namespace slide
