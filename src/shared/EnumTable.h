#pragma once

#include <array>
#include <cstddef>

namespace concent {

// Tables with one row per value of an enum that counts from 0, each row naming its value in `key`.

// True when row i is the row of value i, so a lookup may index the table by the value.
template <typename Row, std::size_t N, typename Enum>
constexpr bool InEnumOrder(const std::array<Row, N>& table, Enum Row::*key) {
  for (std::size_t i = 0; i < N; ++i)
    if (static_cast<std::size_t>(table[i].*key) != i) return false;
  return true;
}

// The row of `value`, or `none` for a value the table has no row for.
template <typename Row, std::size_t N, typename Enum>
constexpr const Row& RowOf(const std::array<Row, N>& table, Enum value, const Row& none) {
  const auto index = static_cast<std::size_t>(value);
  return index < N ? table[index] : none;
}

}  // namespace concent
