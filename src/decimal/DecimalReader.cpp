#include "decimal/DecimalReader.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "decimal/RoundToFit.h"

namespace dec {

namespace {

// Digits are gathered in 64-bit chunks of at most this many and added to the coefficient a chunk at a time:
// a coefficient (< 2^96) × 10^9 still fits in 128 bits.
constexpr int kChunkDigits = 9;

// A coefficient below kRoomFor[n] takes any n more digits and stays below 2^96.
constexpr std::array<u128, kChunkDigits + 1> kRoomFor = [] {
  std::array<u128, kChunkDigits + 1> room{};
  for (std::size_t n = 0; n < room.size(); ++n) room[n] = kCoefficientLimit / kPowersOfTen[n];
  return room;
}();

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

struct Chunk {
  std::uint64_t value = 0;
  int digits = 0;
};

// Up to `most` digits from `next` on, which moves past them.
Chunk ReadChunk(const char*& next, const char* end, int most) {
  Chunk chunk;
  for (; chunk.digits < most && next != end && IsDigit(*next); ++chunk.digits, ++next) {
    chunk.value = chunk.value * 10 + static_cast<std::uint64_t>(*next - '0');
  }
  return chunk;
}

// What the fast path has read, kept in locals rather than in the reader so that it stays in registers.
struct Digits {
  u128 coefficient = 0;
  int scale = 0;
  bool any = false;
  bool tooLarge = false;
};

// An integer part is exact or too large: it takes whole chunks and is checked after each.
void ReadWhole(const char*& next, const char* end, Digits& digits) {
  while (true) {
    const Chunk chunk = ReadChunk(next, end, kChunkDigits);
    if (chunk.digits == 0) return;
    digits.any = true;
    const u128 sum = digits.coefficient * Pow10(chunk.digits) + chunk.value;
    if (sum >= kCoefficientLimit) digits.tooLarge = true;
    if (!digits.tooLarge) digits.coefficient = sum;
  }
}

// Fraction digits go into the coefficient a chunk at a time while they surely fit; stops at the first one
// that might not, near the largest scale or the coefficient's limit.
void ReadFraction(const char*& next, const char* end, Digits& digits) {
  while (next != end && IsDigit(*next)) {
    digits.any = true;
    int most = std::min(kChunkDigits, kMaxScale - digits.scale);
    while (most > 0 && digits.coefficient >= kRoomFor[static_cast<std::size_t>(most)]) --most;
    if (most == 0) return;
    const Chunk chunk = ReadChunk(next, end, most);
    digits.coefficient = digits.coefficient * Pow10(chunk.digits) + chunk.value;
    digits.scale += chunk.digits;
  }
}

}  // namespace

std::size_t DecimalReader::Read(std::string_view text) {
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const char* next = begin;
  Digits digits;
  ReadWhole(next, end, digits);
  const bool point = next != end && *next == '.';
  if (point) ReadFraction(++next, end, digits);
  coefficient_ = digits.coefficient;
  scale_ = digits.scale;
  anyDigit_ = digits.any;
  tooLarge_ = digits.tooLarge;
  // The fraction digits that may not fit, one at a time, so that rounding starts at the first that does not.
  while (point && next != end && IsDigit(*next)) TakeFractionDigit(static_cast<unsigned>(*next++ - '0'));
  return static_cast<std::size_t>(next - begin);
}

void DecimalReader::TakeFractionDigit(unsigned digit) {
  if (!wide_) {
    const u128 next = coefficient_ * 10 + digit;
    if (scale_ < kMaxScale && next < kCoefficientLimit) {
      coefficient_ = next;
      ++scale_;
      return;
    }
    wide_ = true;
    exact_ = UInt256(coefficient_);
  }
  if (scale_ <= kMaxScale) {
    exact_.MultiplyAdd(10, digit);
    ++scale_;
  } else {
    sticky_ |= digit != 0;
  }
}

std::optional<Decimal> DecimalReader::Value(bool negative) const {
  if (!anyDigit_ || tooLarge_) return std::nullopt;
  if (!wide_) return Decimal::FromParts(coefficient_, scale_, negative);
  return RoundToFit(exact_, scale_, negative, sticky_);
}

}  // namespace dec
