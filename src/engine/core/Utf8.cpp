/*
 * Converts between UTF-8 bytes and code points, and finds where a text's last character starts.
 * Decode takes the length from the lead byte and checks each byte that follows; Append picks the
 * byte count from the value alone.
 */
#include "engine/core/Utf8.h"

namespace engine {

namespace {

bool Continues(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The bytes a sequence led by `lead` has, or 0 when it cannot lead one.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // C0 and C1 are left out because they could only lead overlong forms of ASCII.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// The second byte's range is narrower after some leads: that is what rules out overlong forms, surrogates
// and values past U+10FFFF.
bool SecondFits(unsigned char lead, unsigned char second) {
  switch (lead) {
    case 0xE0:
      return second >= 0xA0 && second <= 0xBF;
    case 0xED:
      return second >= 0x80 && second <= 0x9F;
    case 0xF0:
      return second >= 0x90 && second <= 0xBF;
    case 0xF4:
      return second >= 0x80 && second <= 0x8F;
    default:
      return Continues(second);
  }
}

}  // namespace

std::u32string Utf8::Decode(std::string_view text) {
  std::u32string out;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = SequenceLength(lead);
    if (length <= 1) {
      out += length == 1 ? char32_t{lead} : kReplacement;
      ++i;
      continue;
    }
    // The mask keeps the lead's payload bits: for E2 82 AC the length is 3, the mask 0x0F and c
    // starts as 2; the next two bytes make it 0x82, then 0x20AC.
    char32_t c = lead & (0xFF >> (length + 1));
    int taken = 1;
    for (; taken < length && i + taken < text.size(); ++taken) {
      const auto next = static_cast<unsigned char>(text[i + taken]);
      if (taken == 1 ? !SecondFits(lead, next) : !Continues(next)) break;
      c = (c << 6) | (next & 0x3F);
    }
    out += taken == length ? c : kReplacement;
    // Only accepted bytes are skipped, so the one that broke the sequence is read again as a lead:
    // E2 82 41 gives U+FFFD and then "A".
    i += taken;
  }
  return out;
}

void Utf8::Append(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string Utf8::Encode(std::u32string_view characters) {
  std::string out;
  for (char32_t c : characters) Append(out, c);
  return out;
}

std::size_t Utf8::LastStart(std::string_view text) {
  std::size_t i = text.size();
  while (i > 0 && Continues(static_cast<unsigned char>(text[i - 1]))) --i;
  // i now stands just past the lead byte. For "a" followed by a three-byte character, it falls
  // from 4 to 2 and the result is 1.
  return i > 0 ? i - 1 : 0;
}

}  // namespace engine
