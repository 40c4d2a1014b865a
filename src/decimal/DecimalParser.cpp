/*
 * Strips one optional sign, then requires the reader to consume everything left, so "1.2x" or
 * "--1" gives no value.
 */
#include "decimal/DecimalParser.h"

#include "decimal/DecimalReader.h"

namespace dec {

std::optional<Decimal> ParseDecimal(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  DecimalReader reader;
  if (reader.Read(text) != text.size()) return std::nullopt;
  return reader.Value(negative);
}

}  // namespace dec
