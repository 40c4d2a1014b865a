/*
 * Walks the text once from left to right by recursive descent, moving one index per reader forward
 * and never back. Value picks a rule from the next byte, and Array and Object call Value again
 * with a deeper count. A rule that fails returns false, which its callers pass straight up, so the
 * index means nothing after a failure. The string rules take an optional output: null only checks,
 * a pointer also collects the decoded bytes.
 */
#include "harness/JsonReader.h"

namespace fuzz {

namespace {

// Deeper than any answer the program writes, shallow enough for the reader's own stack.
constexpr int kMostDepth = 512;

// Expects surrogate pairs already joined, as Escape does. For example, 0x20AC takes the three-byte
// branch and becomes E2 82 AC.
void AppendUtf8(unsigned code, std::string& out) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace

bool JsonReader::IsValue(std::string_view text) {
  JsonReader reader(text);
  // AtEnd refuses leftovers: in "01", Number takes the 0 and stops, so the 1 fails the text.
  return reader.Value(0) && reader.AtEnd();
}

std::optional<std::string> JsonReader::StringValue(std::string_view text) {
  JsonReader reader(text);
  std::string decoded;
  if (!reader.String(&decoded) || !reader.AtEnd()) return std::nullopt;
  return decoded;
}

bool JsonReader::Take(char c) {
  // At the end Peek gives 0x100, which equals no byte, so Take needs no bounds check.
  if (Peek() != static_cast<unsigned char>(c)) return false;
  ++at_;
  return true;
}

bool JsonReader::Value(int depth) {
  if (depth > kMostDepth) return false;
  switch (Peek()) {
    case 'n':
      return Literal("null");
    case 't':
      return Literal("true");
    case 'f':
      return Literal("false");
    case '"':
      return String(nullptr);
    case '[':
      return Array(depth + 1);
    case '{':
      return Object(depth + 1);
    default:
      return Number();
  }
}

bool JsonReader::Literal(std::string_view word) {
  if (text_.substr(at_, word.size()) != word) return false;
  at_ += word.size();
  return true;
}

bool JsonReader::Digits() {
  const std::size_t start = at_;
  while (Peek() >= '0' && Peek() <= '9') ++at_;
  return at_ > start;
}

// -? (0 | [1-9][0-9]*) (. [0-9]+)? ([eE] [+-]? [0-9]+)?
bool JsonReader::Number() {
  Take('-');
  if (!Take('0') && !(Peek() >= '1' && Peek() <= '9' && Digits())) return false;
  if (Take('.') && !Digits()) return false;
  if (Take('e') || Take('E')) {
    if (!Take('+')) Take('-');
    if (!Digits()) return false;
  }
  return true;
}

bool JsonReader::String(std::string* decoded) {
  if (!Take('"')) return false;
  // An escaped quote is consumed inside Escape, so it never ends the loop.
  while (!Take('"')) {
    if (AtEnd() || Peek() < 0x20) return false;
    if (Take('\\') ? !Escape(decoded) : !Character(decoded)) return false;
  }
  return true;
}

bool JsonReader::Hex4(unsigned& unit) {
  unit = 0;
  for (int i = 0; i < 4; ++i) {
    const unsigned c = Peek();
    unsigned digit = 0;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if ((c | 0x20) >= 'a' && (c | 0x20) <= 'f') {
      // Setting bit 0x20 folds upper case to lower: 'F' (0x46) becomes 'f' (0x66) and gives 15.
      digit = (c | 0x20) - 'a' + 10;
    } else {
      return false;
    }
    unit = unit * 16 + digit;
    ++at_;
  }
  return true;
}

// After a backslash. A \u escape of a surrogate must be a high one followed by a low one.
bool JsonReader::Escape(std::string* decoded) {
  static constexpr std::string_view kShort = "\"\\/bfnrt";
  static constexpr std::string_view kMeaning = "\"\\/\b\f\n\r\t";
  // The two tables pair up by index, so their order must stay in step.
  if (const std::size_t which = kShort.find(static_cast<char>(Peek())); which != std::string_view::npos) {
    ++at_;
    if (decoded) *decoded += kMeaning[which];
    return true;
  }
  unsigned code = 0;
  if (!Take('u') || !Hex4(code)) return false;
  if (code >= 0xDC00 && code <= 0xDFFF) return false;
  if (code >= 0xD800 && code <= 0xDBFF) {
    unsigned low = 0;
    if (!Take('\\') || !Take('u') || !Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
    // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
  }
  if (decoded) AppendUtf8(code, *decoded);
  return true;
}

std::size_t JsonReader::CharacterLength(std::string_view text, std::size_t at) {
  // Past the end a byte reads as 0, which is no continuation byte, so a character cut short fails
  // in the loop below.
  auto byte = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
  const unsigned lead = byte(at);
  std::size_t tails = 0;
  unsigned code = lead;
  if (lead >= 0x80) {
    if ((lead & 0xE0) == 0xC0) {
      tails = 1;
    } else if ((lead & 0xF0) == 0xE0) {
      tails = 2;
    } else if ((lead & 0xF8) == 0xF0) {
      tails = 3;
    } else {
      return 0;
    }
    // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for one, two or three tails.
    code = lead & (0x3Fu >> tails);
  }
  for (std::size_t i = 1; i <= tails; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(at + i) & 0x3F);
  }
  // Its code point, worked out, must have been written in its shortest form.
  static constexpr unsigned kShortest[] = {0, 0x80, 0x800, 0x10000};
  // C0 80 works out to 0, below the 0x80 that two bytes must reach, so it is refused.
  if (code < kShortest[tails] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  // The end of the text also looks like a zero byte; this test tells it from a real one, whose
  // length is 1.
  return at < text.size() ? tails + 1 : 0;
}

bool JsonReader::Character(std::string* decoded) {
  const std::size_t length = CharacterLength(text_, at_);
  if (length == 0) return false;
  if (decoded) decoded->append(text_.substr(at_, length));
  at_ += length;
  return true;
}

bool JsonReader::Array(int depth) {
  Take('[');
  if (Take(']')) return true;
  do {
    // A comma demands another value, so "[1,]" fails here on the bracket.
    if (!Value(depth)) return false;
  } while (Take(','));
  return Take(']');
}

bool JsonReader::Object(int depth) {
  Take('{');
  if (Take('}')) return true;
  do {
    // Keys are checked but not remembered, so duplicates pass.
    if (!String(nullptr) || !Take(':') || !Value(depth)) return false;
  } while (Take(','));
  return Take('}');
}

}  // namespace fuzz
