#include "decimal/DecimalParser.h"

#include <algorithm>

#include "decimal/RoundToFit.h"

namespace dec {

namespace {

// 29 digits hold every 96-bit integer and still fit in 128 bits.
constexpr std::size_t kMaxIntegerDigits = 29;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

unsigned DigitValue(char c) { return static_cast<unsigned>(c - '0'); }

bool AllDigits(std::string_view text) { return std::all_of(text.begin(), text.end(), IsDigit); }

std::string_view WithoutLeadingZeros(std::string_view digits) {
  return digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
}

u128 ToInteger(std::string_view digits) {
  u128 value = 0;
  for (const char c : digits) value = value * 10 + DigitValue(c);
  return value;
}

// The fraction digits that did not fit directly: keep one past the largest scale as the rounding digit and
// only note whether anything below it is non-zero.
std::optional<Decimal> RoundFraction(u128 coefficient, int scale, std::string_view rest, bool negative) {
  UInt256 exact(coefficient);
  bool sticky = false;
  for (const char c : rest) {
    if (scale <= kMaxScale) {
      exact.MultiplyAdd(10, DigitValue(c));
      ++scale;
    } else {
      sticky |= c != '0';
    }
  }
  return RoundToFit(exact, scale, negative, sticky);
}

}  // namespace

std::optional<Decimal> ParseDecimal(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);

  const std::size_t point = text.find('.');
  const std::string_view whole = WithoutLeadingZeros(text.substr(0, point));
  const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
  if (text.empty() || text == "." || !AllDigits(whole) || !AllDigits(fraction)) return std::nullopt;
  if (whole.size() > kMaxIntegerDigits) return std::nullopt;

  u128 coefficient = ToInteger(whole);
  if (coefficient >= kCoefficientLimit) return std::nullopt;
  std::size_t used = 0;
  for (; used < fraction.size() && used < kMaxScale; ++used) {
    const u128 next = coefficient * 10 + DigitValue(fraction[used]);
    if (next >= kCoefficientLimit) break;
    coefficient = next;
  }
  const int scale = static_cast<int>(used);
  if (used == fraction.size()) return Decimal::FromParts(coefficient, scale, negative);
  return RoundFraction(coefficient, scale, fraction.substr(used), negative);
}

}  // namespace dec
