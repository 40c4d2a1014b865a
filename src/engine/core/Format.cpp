/*
 * Copies a pattern to the output in one pass, replacing each brace group that parses and names an
 * existing argument with that argument's text. Anything else stays in the output as written, so a
 * malformed pattern shows up instead of failing.
 */
#include "engine/core/Format.h"

#include <charconv>

namespace engine::detail {

namespace {

// Pads but never cuts; the width counts bytes, so a multi-byte character takes more than one
// place.
std::string Pad(const std::string& text, int width) {
  size_t w = static_cast<size_t>(width < 0 ? -width : width);
  if (text.size() >= w) return text;
  std::string fill(w - text.size(), ' ');
  return width < 0 ? text + fill : fill + text;
}

// Parses "N" or "N,W" between braces; false when malformed.
bool ParseField(std::string_view field, size_t& index, int& width) {
  size_t comma = field.find(',');
  std::string_view num = field.substr(0, comma);
  auto [p, ec] = std::from_chars(num.data(), num.data() + num.size(), index);
  // The number must use up the whole part, so "{}" and "{0x}" are refused and stay as text.
  if (ec != std::errc() || p != num.data() + num.size()) return false;
  width = 0;
  if (comma == std::string_view::npos) return true;
  std::string_view w = field.substr(comma + 1);
  while (!w.empty() && w.front() == ' ') w.remove_prefix(1);
  auto [q, ec2] = std::from_chars(w.data(), w.data() + w.size(), width);
  return ec2 == std::errc() && q == w.data() + w.size();
}

}  // namespace

std::string FormatIndexed(std::string_view pattern, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(pattern.size() + 16);
  for (size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    // Tested before placeholders, so "{{0}}" gives "{0}" and not the argument.
    if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
      out += c;
      ++i;
      continue;
    }
    size_t close = c == '{' ? pattern.find('}', i) : std::string_view::npos;
    size_t index = 0;
    int width = 0;
    if (close != std::string_view::npos && ParseField(pattern.substr(i + 1, close - i - 1), index, width) &&
        index < args.size()) {
      out += Pad(args[index], width);
      i = close;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace engine::detail
