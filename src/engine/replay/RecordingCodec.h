#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/replay/Recording.h"

namespace engine {

// A recording as bytes: a mark, the format version, then sections (a tag, a length, the bytes), the last
// one the end with the step count and a checksum of all before it. A later version may add sections: an
// even tag is one a reader may skip, an odd one it must understand.
class RecordingCodec {
 public:
  struct Decoded {
    std::optional<Recording> recording;
    std::string problem;  // why the bytes are no recording this program can play, when there is none
  };

  static constexpr std::string_view kMagic = "NBRP";
  // A cap far above an hour's round, so that a hostile file cannot ask for endless memory.
  static constexpr std::size_t kMostBytes = 64u << 20;

  static std::string Encode(const Recording& recording);
  static Decoded Decode(std::string_view bytes);
};

}  // namespace engine
