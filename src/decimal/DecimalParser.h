#pragma once

#include <optional>
#include <string_view>

#include "decimal/Decimal.h"

namespace dec {

// Digits with at most one '.', an optional leading sign; digits beyond what fits are rounded, ties to even.
std::optional<Decimal> ParseDecimal(std::string_view text);

}  // namespace dec
