#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// What is wrong with a recording's bytes, in words for a one-line message.
struct RecordingError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads what a ByteWriter wrote, never past the end: running out, or a number too long for its type, throws
// a RecordingError.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

  std::uint64_t Varint();
  // A varint that must be at most `most`; `what` names it in the error.
  std::uint64_t Bounded(std::uint64_t most, const char* what);
  std::int64_t Signed();
  std::uint8_t Byte();
  float Float();
  double Double();
  std::uint64_t Fixed64();
  std::string Text();
  std::string_view Take(std::size_t count);

  std::string_view Remaining() const { return bytes_.substr(at_); }
  bool AtEnd() const { return at_ == bytes_.size(); }
  std::size_t Offset() const { return at_; }

 private:
  std::uint64_t Little(int bytes);

  std::string_view bytes_;
  std::size_t at_ = 0;
};

}  // namespace engine
