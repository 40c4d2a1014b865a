#pragma once

#include "engine/render/Picture.h"

namespace slide {

// The numbered face of a board `side` cells on a side, `size` pixels square: a tile a cell, numbered from 1 at
// the top left in reading order, so each piece says where it belongs.
engine::PicturePtr PaintNumberTiles(int size, int side);

}  // namespace slide
