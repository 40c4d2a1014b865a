/*
 * Decodes numbers and text from a view of bytes, with at_ marking the next unread one. The reads
 * all come down to Take, which checks the length before it moves at_, so a short input throws
 * instead of being read past its end.
 */
#include "engine/replay/ByteReader.h"

#include <bit>
#include <string>

namespace engine {

std::string_view ByteReader::Take(std::size_t count) {
  // Subtracts rather than adding count to at_, which could wrap for a huge count; at_ is never
  // beyond the size.
  if (count > bytes_.size() - at_) throw RecordingError("it ends too early (cut short?)");
  std::string_view taken = bytes_.substr(at_, count);
  at_ += count;
  return taken;
}

std::uint8_t ByteReader::Byte() { return static_cast<std::uint8_t>(Take(1)[0]); }

std::uint64_t ByteReader::Varint() {
  std::uint64_t value = 0;
  for (int shift = 0; shift < 64; shift += 7) {
    const std::uint8_t byte = Byte();
    // Nine bytes carry 63 bits, so the tenth may only add bit 63; anything above 1, a continuation
    // bit included, does not fit.
    if (shift == 63 && byte > 1) break;
    value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
    if ((byte & 0x80) == 0) return value;
  }
  throw RecordingError("it holds a number too long for 64 bits");
}

std::uint64_t ByteReader::Bounded(std::uint64_t most, const char* what) {
  const std::uint64_t value = Varint();
  if (value > most) throw RecordingError(std::string("it holds a ") + what + " out of range");
  return value;
}

std::int64_t ByteReader::Signed() {
  const std::uint64_t bits = Varint();
  // Undoes the zig-zag, where the low bit is the sign: 3 gives 1 with all bits flipped, which is
  // -2, and 4 gives 2.
  return static_cast<std::int64_t>((bits >> 1) ^ (~(bits & 1) + 1));
}

std::uint64_t ByteReader::Little(int bytes) {
  std::string_view raw = Take(static_cast<std::size_t>(bytes));
  std::uint64_t value = 0;
  // Goes through an unsigned byte first, as a negative char would fill the higher bits with ones.
  for (int i = 0; i < bytes; ++i) value |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(raw[i])) << (8 * i);
  return value;
}

float ByteReader::Float() { return std::bit_cast<float>(static_cast<std::uint32_t>(Little(4))); }

double ByteReader::Double() { return std::bit_cast<double>(Little(8)); }

std::uint64_t ByteReader::Fixed64() { return Little(8); }

std::string ByteReader::Text() {
  const std::uint64_t size = Varint();
  if (size > bytes_.size() - at_) throw RecordingError("it ends too early (cut short?)");
  return std::string(Take(static_cast<std::size_t>(size)));
}

}  // namespace engine
