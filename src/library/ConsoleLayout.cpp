#include "library/ConsoleLayout.h"

#include <algorithm>
#include <cstdio>

namespace gamelib {

namespace {

bool Continues(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the UTF-8 character at `at`, 0 when the bytes there are none; `code` gets its code point.
std::size_t Decode(std::string_view text, std::size_t at, char32_t& code) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t length = lead < 0x80                   ? 1
                             : lead >= 0xC2 && lead < 0xE0 ? 2
                             : lead >= 0xE0 && lead < 0xF0 ? 3
                             : lead >= 0xF0 && lead < 0xF5 ? 4
                                                           : 0;
  if (length == 0 || at + length > text.size()) return 0;
  code = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[at + i]);
    if (!Continues(byte)) return 0;
    code = (code << 6) | (byte & 0x3F);
  }
  constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};  // shorter forms are not UTF-8
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  return code >= kLeast[length] && code < 0x110000 && !surrogate ? length : 0;
}

// Hangul, CJK, full-width forms and the like take two cells in a terminal, and about as much in the font.
int CellsOf(char32_t code) {
  constexpr std::pair<char32_t, char32_t> kWide[] = {
      {0x1100, 0x115F}, {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},  {0x4E00, 0x9FFF},
      {0xA000, 0xA4CF}, {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE30, 0xFE4F},  {0xFF00, 0xFF60},
      {0xFFE0, 0xFFE6}, {0x1F300, 0x1F64F}, {0x1F900, 0x1F9FF}, {0x20000, 0x3FFFD}};
  return std::ranges::any_of(kWide, [code](const auto& range) { return code >= range.first && code <= range.second; })
             ? 2
             : 1;
}

std::string Escaped(unsigned char byte) {
  char text[5];
  std::snprintf(text, sizeof text, "\\x%02X", byte);
  return text;
}

// Builds the lines of one message a character at a time.
class Wrapper {
 public:
  explicit Wrapper(int columns) : columns_(std::max(columns, ConsoleLayout::kMinColumns)) {}

  void Put(std::string_view glyph, int cells, bool blank) {
    while (cells_ + cells > columns_ && cells_ > start_) Break();
    if (blank && cells_ == start_ && start_ > 0) return;  // a wrapped line does not begin with the blank it broke at
    line_ += glyph;
    cells_ += cells;
    if (blank) {
      blankEnd_ = line_.size();
      cellsAtBlank_ = cells_;
    }
  }
  void Tab() {
    const int blanks = ConsoleLayout::kTabWidth - cells_ % ConsoleLayout::kTabWidth;
    for (int i = 0; i < blanks; ++i) Put(" ", 1, true);
  }
  void EndLine() {
    Emit(line_);
    line_.clear();
    cells_ = start_ = 0;
    blankEnd_ = std::string::npos;
  }
  std::vector<std::string> Take() { return std::move(lines_); }

 private:
  // After the last blank, when something stands before it; else between two characters.
  void Break() {
    const std::string indent(ConsoleLayout::kIndent, ' ');
    std::string head = blankEnd_ == std::string::npos ? line_ : line_.substr(0, blankEnd_);
    while (!head.empty() && head.back() == ' ') head.pop_back();
    if (blankEnd_ != std::string::npos && head.size() > static_cast<std::size_t>(start_)) {
      Emit(head);
      line_ = indent + line_.substr(blankEnd_);
      cells_ = ConsoleLayout::kIndent + cells_ - cellsAtBlank_;
    } else {
      Emit(line_);
      line_ = indent;
      cells_ = ConsoleLayout::kIndent;
    }
    start_ = ConsoleLayout::kIndent;
    blankEnd_ = std::string::npos;
  }
  void Emit(std::string line) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    lines_.push_back(std::move(line));
  }

  int columns_;
  std::vector<std::string> lines_;
  std::string line_;
  int cells_ = 0;
  int start_ = 0;  // the cells of the indent this line began with
  std::size_t blankEnd_ = std::string::npos;
  int cellsAtBlank_ = 0;
};

}  // namespace

std::vector<std::string> ConsoleLayout::Lines(std::string_view message, int columns) {
  Wrapper out(columns);
  for (std::size_t at = 0; at < message.size();) {
    const char c = message[at];
    char32_t code = 0;
    const std::size_t length = Decode(message, at, code);
    if (c == '\n' || (c == '\r' && at + 1 < message.size() && message[at + 1] == '\n')) {
      at += c == '\r' ? 2 : 1;
      out.EndLine();
      continue;
    }
    if (c == '\t') {
      out.Tab();
    } else if (length == 0 || code < 0x20 || code == 0x7F) {
      const std::string escape = Escaped(static_cast<unsigned char>(c));
      out.Put(escape, static_cast<int>(escape.size()), false);
    } else {
      out.Put(message.substr(at, length), CellsOf(code), c == ' ');
    }
    at += length == 0 ? 1 : length;
  }
  out.EndLine();
  return out.Take();
}

}  // namespace gamelib
