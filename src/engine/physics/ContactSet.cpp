#include "engine/physics/ContactSet.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace engine {

void ContactSet::Assign(std::span<const Pair> pairs) {
  // At most half full, so that a probe ends soon.
  const std::size_t size = std::bit_ceil(std::max<std::size_t>(16, 2 * pairs.size()));
  slots_.assign(size, Pair{});
  mask_ = size - 1;
  shift_ = 64 - std::countr_zero(size);
  for (const Pair& pair : pairs) {
    std::size_t at = SlotOf(pair);
    while (slots_[at].first && slots_[at] != pair) at = (at + 1) & mask_;
    slots_[at] = pair;
  }
}

bool ContactSet::Contains(const Pair& pair) const {
  if (slots_.empty()) return false;
  for (std::size_t at = SlotOf(pair);; at = (at + 1) & mask_) {
    if (slots_[at] == pair) return true;
    if (!slots_[at].first) return false;
  }
}

// The top bits of a multiplicative hash: objects are aligned, so their addresses' low bits say little.
std::size_t ContactSet::SlotOf(const Pair& pair) const {
  const auto a = reinterpret_cast<std::uintptr_t>(pair.first), b = reinterpret_cast<std::uintptr_t>(pair.second);
  const std::uint64_t h = (a ^ (b * 0xC2B2AE3D27D4EB4Full)) * 0x9E3779B97F4A7C15ull;
  return static_cast<std::size_t>(h >> shift_);
}

}  // namespace engine
