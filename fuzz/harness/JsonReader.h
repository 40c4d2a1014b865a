#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace fuzz {

// A strict reader of JSON text, written apart from the program's writer so that it can judge it: one value,
// whole, in the grammar of RFC 8259, in well-formed UTF-8 (no overlong forms, no surrogates, nothing above
// U+10FFFF, no control character left raw in a string), with no space between the tokens.
class JsonReader {
 public:
  // Whether the text is exactly one JSON value.
  static bool IsValue(std::string_view text);
  // The decoded text of a JSON string that is the whole text; none when the text is no such string.
  static std::optional<std::string> StringValue(std::string_view text);
  // The length of the well-formed UTF-8 character at `at`; 0 where the bytes there are none.
  static std::size_t CharacterLength(std::string_view text, std::size_t at);

 private:
  explicit JsonReader(std::string_view text) : text_(text) {}

  bool Value(int depth);
  bool Literal(std::string_view word);
  bool Number();
  bool Digits();
  bool String(std::string* decoded);
  bool Escape(std::string* decoded);
  bool Hex4(unsigned& unit);
  bool Character(std::string* decoded);
  bool Array(int depth);
  bool Object(int depth);
  bool Take(char c);
  bool AtEnd() const { return at_ == text_.size(); }
  unsigned Peek() const { return AtEnd() ? 0x100 : static_cast<unsigned char>(text_[at_]); }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace fuzz
