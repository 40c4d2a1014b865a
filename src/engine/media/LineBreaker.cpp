#include "engine/media/LineBreaker.h"

#include <cstdint>

namespace engine {

namespace {

// The length of the UTF-8 sequence that starts at `i`; a broken sequence counts as one byte.
std::size_t SequenceLength(std::string_view s, std::size_t i) {
  auto lead = static_cast<unsigned char>(s[i]);
  std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 1;
  if (i + n > s.size()) return 1;
  for (std::size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xc0) != 0x80) return 1;
  return n;
}

std::uint32_t CodePoint(std::string_view s, std::size_t i, std::size_t n) {
  auto b = [&](std::size_t k) { return static_cast<std::uint32_t>(static_cast<unsigned char>(s[i + k])); };
  switch (n) {
    case 2:
      return ((b(0) & 0x1f) << 6) | (b(1) & 0x3f);
    case 3:
      return ((b(0) & 0x0f) << 12) | ((b(1) & 0x3f) << 6) | (b(2) & 0x3f);
    case 4:
      return ((b(0) & 0x07) << 18) | ((b(1) & 0x3f) << 12) | ((b(2) & 0x3f) << 6) | (b(3) & 0x3f);
    default:
      return b(0);
  }
}

bool IsWide(std::uint32_t c) { return c >= 0x2e80; }

// Japanese punctuation that must not start a line.
bool IsClosing(std::uint32_t c) {
  switch (c) {
    case 0x3001:
    case 0x3002:
    case 0xff0c:
    case 0xff0e:
    case 0x300d:
    case 0x300f:
    case 0xff09:
    case 0x3011:
    case 0xff1f:
    case 0xff01:
    case 0x30fc:
    case 0x3041:
    case 0x3043:
    case 0x3045:
    case 0x3047:
    case 0x3049:
    case 0x3063:
    case 0x3083:
    case 0x3085:
    case 0x3087:
    case 0x30c3:
    case 0x30e3:
    case 0x30e5:
    case 0x30e7:
      return true;
    default:
      return false;
  }
}

int WidthOf(TTF_Font* font, std::string_view s) {
  int w = 0, h = 0;
  if (s.empty() || TTF_SizeUTF8(font, std::string(s).c_str(), &w, &h) != 0) return 0;
  return w;
}

}  // namespace

std::vector<std::string> LineBreaker::Break(TTF_Font* font, std::string_view utf8, int width) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    std::size_t end = utf8.find('\n', start);
    std::string_view paragraph = utf8.substr(start, end == std::string_view::npos ? end : end - start);
    if (width > 0)
      BreakParagraph(font, paragraph, width, lines);
    else
      lines.emplace_back(paragraph);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

void LineBreaker::BreakParagraph(TTF_Font* font, std::string_view text, int width, std::vector<std::string>& out) {
  if (WidthOf(font, text) <= width) {
    out.emplace_back(text);
    return;
  }
  while (!text.empty()) {
    std::size_t fits = 0;       // bytes of the longest prefix that fits
    std::size_t lastBreak = 0;  // a break opportunity at or before `fits`
    std::size_t resume = 0;     // where the next line starts after that break
    std::uint32_t previous = 0;
    for (std::size_t i = 0; i < text.size();) {
      std::size_t n = SequenceLength(text, i);
      std::uint32_t c = CodePoint(text, i, n);
      if (c == ' ') {
        lastBreak = i;
        resume = i + 1;
      } else if (i > 0 && (IsWide(c) || IsWide(previous)) && !IsClosing(c)) {
        lastBreak = resume = i;
      }
      if (WidthOf(font, text.substr(0, i + n)) > width) break;
      fits = i + n;
      previous = c;
      i += n;
    }
    if (fits >= text.size()) {
      out.emplace_back(text);
      return;
    }
    // No opportunity on the line: cut where it stops fitting (at least one character, so it ends).
    if (lastBreak == 0) lastBreak = resume = fits > 0 ? fits : SequenceLength(text, 0);
    out.emplace_back(text.substr(0, lastBreak));
    text.remove_prefix(resume);
  }
}

}  // namespace engine
