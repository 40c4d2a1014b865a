/*
 * Turns a Json tree into compact text. Dump starts an empty string and DumpTo appends to it
 * recursively, handing numbers to Number and both strings and object keys to Quote, which passes
 * bytes from 0x80 up to QuoteMultibyte. Nested values write into the same string, so no partial
 * results are copied.
 */
#include "app/Json.h"

#include <cmath>
#include <cstdio>

namespace app {

namespace {

constexpr const char* kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// The length of the well-formed UTF-8 sequence starting at s[i] (no overlong forms, no surrogates, nothing
// above U+10FFFF), or 0 when the bytes there are not one.
size_t Utf8Length(const std::string& s, size_t i) {
  // Reading past the end gives 0, which no tail range accepts, so a sequence cut off by the end of
  // the string counts as malformed.
  auto byte = [&](size_t k) { return k < s.size() ? static_cast<unsigned char>(s[k]) : 0u; };
  auto tail = [&](size_t k, unsigned lo = 0x80, unsigned hi = 0xBF) { return byte(k) >= lo && byte(k) <= hi; };
  unsigned c = byte(i);
  if (c < 0x80) return 1;
  if (c >= 0xC2 && c <= 0xDF) return tail(i + 1) ? 2 : 0;
  if (c >= 0xE0 && c <= 0xEF) {
    // The second byte carries the limits: after E0 anything below A0 would be overlong, and after
    // ED anything above 9F would be a surrogate (ED A0 80 would be U+D800).
    unsigned lo = c == 0xE0 ? 0xA0 : 0x80, hi = c == 0xED ? 0x9F : 0xBF;
    return tail(i + 1, lo, hi) && tail(i + 2) ? 3 : 0;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    unsigned lo = c == 0xF0 ? 0x90 : 0x80, hi = c == 0xF4 ? 0x8F : 0xBF;
    return tail(i + 1, lo, hi) && tail(i + 2) && tail(i + 3) ? 4 : 0;
  }
  return 0;
}

// Bytes that are not UTF-8 (a command may carry any bytes) become U+FFFD so every answer stays valid JSON.
void QuoteMultibyte(const std::string& s, size_t& i, std::string& out) {
  size_t n = Utf8Length(s, i);
  if (n == 0) {
    out += kReplacement;
    // Skips one byte only, so a good character after a bad byte survives: FF 41 becomes U+FFFD and
    // then A.
    ++i;
    return;
  }
  out.append(s, i, n);
  i += n;
}

void Quote(const std::string& s, std::string& out) {
  out += '"';
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 0x80) {
      QuoteMultibyte(s, i, out);
      continue;
    }
    ++i;
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
}

void Number(double d, std::string& out) {
  // JSON has no form for NaN or infinity.
  if (!std::isfinite(d)) {
    out += "null";
    return;
  }
  char buf[32];
  // Whole numbers below 1e15 print in full, others with nine significant digits: 1234567890 stays
  // as it is, while 0.1 + 0.2 prints as 0.3.
  if (d == std::floor(d) && std::fabs(d) < 1e15)
    std::snprintf(buf, sizeof buf, "%.0f", d);
  else
    std::snprintf(buf, sizeof buf, "%.9g", d);
  out += buf;
}

}  // namespace

Json& Json::Set(std::string key, Json value) {
  // A value of another kind is dropped for an empty object; a repeated key is appended, not
  // overwritten, so both would be printed.
  if (!std::holds_alternative<Object>(value_)) value_ = Object{};
  std::get<Object>(value_).emplace_back(std::move(key), std::move(value));
  return *this;
}

std::string Json::Dump() const {
  std::string out;
  DumpTo(out);
  return out;
}

void Json::DumpTo(std::string& out) const {
  if (std::holds_alternative<std::nullptr_t>(value_)) {
    out += "null";
  } else if (auto* b = std::get_if<bool>(&value_)) {
    out += *b ? "true" : "false";
  } else if (auto* d = std::get_if<double>(&value_)) {
    Number(*d, out);
  } else if (auto* s = std::get_if<std::string>(&value_)) {
    Quote(*s, out);
  } else if (auto* a = std::get_if<Array>(&value_)) {
    out += '[';
    for (size_t i = 0; i < a->size(); ++i) {
      if (i) out += ',';
      (*a)[i].DumpTo(out);
    }
    out += ']';
  } else {
    const Object& o = std::get<Object>(value_);
    out += '{';
    for (size_t i = 0; i < o.size(); ++i) {
      if (i) out += ',';
      Quote(o[i].first, out);
      out += ':';
      o[i].second.DumpTo(out);
    }
    out += '}';
  }
}

}  // namespace app
