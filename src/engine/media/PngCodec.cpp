#include "engine/media/PngCodec.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>

namespace engine {

namespace {

// libpng reports a failure by calling this, which must not return: the message is kept and the call
// that failed unwinds to its setjmp.
[[noreturn]] void Fail(png_structp png, png_const_charp message) {
  *static_cast<std::string*>(png_get_error_ptr(png)) = message;
  png_longjmp(png, 1);
}

void Ignore(png_structp, png_const_charp) {}

void Append(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<char>*>(png_get_io_ptr(png));
  out->insert(out->end(), reinterpret_cast<const char*>(data), reinterpret_cast<const char*>(data) + length);
}

void Flush(png_structp) {}

// Row pointers into a surface's pixels, top to bottom.
std::vector<png_bytep> Rows(const SDL_Surface* surface) {
  std::vector<png_bytep> rows(static_cast<size_t>(surface->h));
  for (int y = 0; y < surface->h; ++y)
    rows[static_cast<size_t>(y)] = static_cast<png_bytep>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
  return rows;
}

// Every kind of PNG comes out as 8-bit RGBA: palettes and gray expanded, 16 bits cut to 8, alpha added
// where the file has none.
void AskForRgba(png_structp png, png_infop info) {
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_filler(png, 0xff, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
}

// Runs `step`, false when libpng failed it. libpng reports a failure only by a longjmp back here, which
// skips destructors: a step holds no objects that have them.
template <typename Step>
bool Guarded(png_structp png, const Step& step) {
  if (setjmp(png_jmpbuf(png))) return false;  // NOLINT(cert-err52-cpp): libpng's only way to fail
  step();
  return true;
}

// An RGBA32 surface of the picture's size, filled from the file.
SDL_Surface* Decode(png_structp png, png_infop info, std::FILE* file, std::string& error) {
  const bool header = Guarded(png, [&] {
    png_init_io(png, file);
    png_read_info(png, info);
    AskForRgba(png, info);
  });
  if (!header) return nullptr;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(png_get_image_width(png, info)),
                                     static_cast<int>(png_get_image_height(png, info)), 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    error = SDL_GetError();
    return nullptr;
  }
  std::vector<png_bytep> rows = Rows(surface);
  const bool pixels = Guarded(png, [&] {
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
  });
  if (pixels) return surface;
  SDL_FreeSurface(surface);
  return nullptr;
}

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

SDL_Surface* PngCodec::Read(const std::string& path, std::string& error) {
  std::unique_ptr<std::FILE, CloseFile> file(std::fopen(path.c_str(), "rb"));
  if (!file) {
    error = "cannot open the file";
    return nullptr;
  }
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, Fail, Ignore);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  SDL_Surface* surface = info ? Decode(png, info, file.get(), error) : nullptr;
  png_destroy_read_struct(&png, &info, nullptr);
  if (!surface && error.empty()) error = "out of memory";
  return surface;
}

bool PngCodec::Write(const SDL_Surface* rgb, std::vector<char>& png, std::string& error) {
  png.clear();
  png.reserve(static_cast<size_t>(rgb->pitch) * rgb->h + rgb->h + 65536);
  std::vector<png_bytep> rows = Rows(rgb);
  png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, Fail, Ignore);
  png_infop info = writer ? png_create_info_struct(writer) : nullptr;
  if (info) png_set_write_fn(writer, &png, Append, Flush);
  const bool written =
      info && Guarded(writer, [&] {
        png_set_IHDR(writer, info, static_cast<png_uint_32>(rgb->w), static_cast<png_uint_32>(rgb->h), 8,
                     PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(writer, info);
        png_write_image(writer, rows.data());
        png_write_end(writer, nullptr);
      });
  png_destroy_write_struct(&writer, &info);
  if (!written && error.empty()) error = "out of memory";
  return written;
}

}  // namespace engine
