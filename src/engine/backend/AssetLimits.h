#pragma once

#include <cstdint>

namespace engine {

// The largest asset of each kind the program reads: far above anything the game has (its longest music is
// 0.2 MB), far below what would exhaust memory or overflow a size on the way. A file over its limit is
// refused with one error line, before it is read.
struct AssetLimits {
  static constexpr std::uintmax_t kSoundFileBytes = 64u << 20;  // a WAV: six minutes of CD-quality stereo
  // A sound decoded to float samples; a compressed WAV within the file limit may still unpack past it.
  static constexpr std::uintmax_t kSoundSampleBytes = 128u << 20;
  static constexpr std::uintmax_t kPictureFileBytes = 32u << 20;  // a PNG
  static constexpr std::int64_t kPictureSide = 4096;              // a picture's width or height, in pixels
  static constexpr std::uintmax_t kTextBytes = 8u << 20;          // a script or text; a stage script is a few KB
};

}  // namespace engine
