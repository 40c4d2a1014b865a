#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// UTF-8 as text fields and names need it: whole characters, never half of one.
struct Utf8 {
  static constexpr char32_t kReplacement = 0xFFFD;

  // The characters of `text`. A broken or overlong sequence, a surrogate or a value past U+10FFFF becomes
  // one U+FFFD for each longest start of a sequence it holds, as Unicode recommends.
  static std::u32string Decode(std::string_view text);
  static void Append(std::string& out, char32_t c);
  static std::string Encode(std::u32string_view characters);
  // Where the last character of well-formed `text` begins; 0 when it is empty.
  static std::size_t LastStart(std::string_view text);
};

}  // namespace engine
