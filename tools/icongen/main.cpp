// icongen SIZE FILE.png: draws the program's icon.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "IconPainter.h"

int main(int argc, char** argv) {
  // A wrong argument count or a SIZE that isn't a number gives 0, which the range check turns into
  // the usage message.
  int size = argc == 3 ? std::atoi(argv[1]) : 0;
  if (size < 16 || size > 4096) {
    std::fprintf(stderr, "usage: icongen SIZE FILE.png (SIZE 16 to 4096)\n");
    return 2;
  }
  auto pixels = icongen::IconPainter(size).Paint();
  // The surface uses the pixels in place without copying them, so the vector must outlive it.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size, size, 32, size * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface || IMG_SavePNG(surface, argv[2]) != 0) {
    std::fprintf(stderr, "icongen: cannot write %s: %s\n", argv[2], SDL_GetError());
    return 1;
  }
  SDL_FreeSurface(surface);
  return 0;
}
