// Reads arbitrary bytes as a recording. Bytes that read as one must write out as a recording that reads back
// to the same bytes when written again; bytes that do not must say why. A crash or a sanitizer report is a
// finding too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/replay/RecordingCodec.h"

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const auto decoded = engine::RecordingCodec::Decode(input);
  if (!decoded.recording) {
    Require(!decoded.problem.empty());
    return 0;
  }
  const std::string written = engine::RecordingCodec::Encode(*decoded.recording);
  const auto again = engine::RecordingCodec::Decode(written);
  Require(again.recording.has_value());
  Require(engine::RecordingCodec::Encode(*again.recording) == written);
  return 0;
}
