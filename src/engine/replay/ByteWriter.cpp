/*
 * Appends values to a growing string in the layout ByteReader takes apart, lowest bits first.
 */
#include "engine/replay/ByteWriter.h"

#include <bit>

namespace engine {

void ByteWriter::Varint(std::uint64_t value) {
  while (value >= 0x80) {
    // Each byte holds seven bits, and its high bit says that more follow: 300 becomes 0xAC 0x02.
    Byte(static_cast<std::uint8_t>(value | 0x80));
    value >>= 7;
  }
  Byte(static_cast<std::uint8_t>(value));
}

void ByteWriter::Signed(std::int64_t value) {
  const auto bits = static_cast<std::uint64_t>(value);
  // Flipping all bits of a negative number after the shift turns -2 into 3, while 2 becomes 4.
  Varint((bits << 1) ^ (value < 0 ? ~std::uint64_t{0} : 0));
}

void ByteWriter::Little(std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) Byte(static_cast<std::uint8_t>(value >> (8 * i)));
}

void ByteWriter::Float(float value) { Little(std::bit_cast<std::uint32_t>(value), 4); }

void ByteWriter::Double(double value) { Little(std::bit_cast<std::uint64_t>(value), 8); }

void ByteWriter::Fixed64(std::uint64_t value) { Little(value, 8); }

void ByteWriter::Text(std::string_view text) {
  Varint(text.size());
  bytes_.append(text);
}

}  // namespace engine
