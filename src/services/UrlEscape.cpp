/*
 * Escapes text byte by byte, so one multi-byte character becomes several %XX groups.
 */
#include "services/UrlEscape.h"

#include <cctype>

namespace gamelib {

std::string EscapeURL(const std::string& text) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  // unsigned char keeps bytes from 0x80 up non-negative, as isalnum and the table index need.
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace gamelib
