#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Builds a recording's bytes: numbers as varints (small ones take one byte), floats as their exact bits.
class ByteWriter {
 public:
  void Varint(std::uint64_t value);
  void Signed(std::int64_t value);  // zig-zag, so that small negative numbers stay small
  void Byte(std::uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
  void Float(float value);
  void Double(double value);
  void Fixed64(std::uint64_t value);
  void Text(std::string_view text);
  void Append(std::string_view bytes) { bytes_.append(bytes); }

  const std::string& Bytes() const { return bytes_; }
  std::string Take() { return std::move(bytes_); }

 private:
  void Little(std::uint64_t value, int bytes);

  std::string bytes_;
};

}  // namespace engine
