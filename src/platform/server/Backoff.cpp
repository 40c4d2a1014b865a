/*
 * Computes a randomised retry delay whose ceiling doubles with the count of failures, up to a
 * limit.
 */
#include "platform/server/Backoff.h"

#include <algorithm>

namespace platform {

Backoff::Backoff(Duration first, Duration most, std::uint64_t seed) : first_(first), most_(most), random_(seed) {}

Backoff::Duration Backoff::Next() {
  Duration ceiling = first_;
  // With first 100 and most 500, successive ceilings are 100, 200, 400, 500.
  for (int i = 0; i < failures_ && ceiling < most_; ++i) ceiling *= 2;
  ceiling = std::min(ceiling, most_);
  failures_ = std::min(failures_ + 1, 62);
  std::uniform_int_distribution<std::int64_t> draw(ceiling.count() / 2, ceiling.count());
  return Duration(draw(random_));
}

}  // namespace platform
