#pragma once

#include "engine/render/Picture.h"

namespace slide {

// The slide puzzle's pictures, painted by code, `size` pixels square.
// A lakeside at sunset, with enough shapes and colour changes that each of its nine parts can be told apart.
engine::PicturePtr PaintPuzzlePicture(int size);
// The same lakeside with clouds, a boat and ripples, so that the parts of a bigger board differ too.
engine::PicturePtr PaintDetailedLake(int size);
// A town at night: stars, the moon, lit windows and their reflections in a river.
engine::PicturePtr PaintNightTown(int size);

}  // namespace slide
