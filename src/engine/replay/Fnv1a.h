#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// FNV-1a, 64 bits: a quick hash of bytes that a flipped bit or a changed value alters.
class Fnv1a {
 public:
  void Add(std::string_view bytes) {
    for (char c : bytes) {
      value_ ^= static_cast<std::uint8_t>(c);
      value_ *= 0x100000001b3ULL;
    }
  }
  void Add(std::uint64_t number) {
    char bytes[8];
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<char>(number >> (8 * i));
    Add(std::string_view(bytes, 8));
  }
  std::uint64_t Value() const { return value_; }

 private:
  std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

}  // namespace engine
