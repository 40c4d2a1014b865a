/*
 * Quote escapes text byte by byte between double quotes, and Unquote walks the inside to undo it.
 * Unquote is strict: the first malformed escape or bare quote rejects the whole text, so a caller
 * never gets a partial result.
 */
#include "engine/settings/QuotedText.h"

#include <cstdio>

namespace engine {

namespace {

constexpr char kQuote = '"';
constexpr char kEscape = '\\';
constexpr unsigned char kDelete = 0x7f;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The byte a one-letter escape stands for, or 0 when the letter is not one.
char Escaped(char letter) {
  switch (letter) {
    case 'n':
      return '\n';
    case 'r':
      return '\r';
    case 't':
      return '\t';
    case kQuote:
      return kQuote;
    case kEscape:
      return kEscape;
    default:
      // Zero is free to mean "no such escape", because Quote writes a NUL byte as \x00, not as a
      // letter.
      return 0;
  }
}

}  // namespace

std::string Quote(std::string_view text) {
  std::string out(1, kQuote);
  for (char c : text) {
    // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass the test for
    // control bytes below.
    const auto byte = static_cast<unsigned char>(c);
    if (c == kQuote || c == kEscape) {
      out += kEscape;
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (byte < 0x20 || byte == kDelete) {
      // Room for a backslash, x, two digits and the terminator.
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02x", byte);
      out += hex;
    } else {
      out += c;
    }
  }
  return out + kQuote;
}

std::optional<std::string> Unquote(std::string_view quoted) {
  // The size check rejects a lone quote, which is both front and back.
  if (quoted.size() < 2 || quoted.front() != kQuote || quoted.back() != kQuote) return std::nullopt;
  std::string_view inner = quoted.substr(1, quoted.size() - 2);
  std::string out;
  for (size_t i = 0; i < inner.size(); ++i) {
    char c = inner[i];
    if (c == kQuote) return std::nullopt;
    if (c != kEscape) {
      out += c;
      continue;
    }
    if (++i == inner.size()) return std::nullopt;
    if (inner[i] == 'x') {
      int high = i + 1 < inner.size() ? HexDigit(inner[i + 1]) : -1;
      int low = i + 2 < inner.size() ? HexDigit(inner[i + 2]) : -1;
      if (high < 0 || low < 0) return std::nullopt;
      // For \x1f this is 1 * 16 + 15 = 31.
      out += static_cast<char>(high * 16 + low);
      i += 2;
    } else if (char e = Escaped(inner[i])) {
      out += e;
    } else {
      return std::nullopt;
    }
  }
  return out;
}

}  // namespace engine
