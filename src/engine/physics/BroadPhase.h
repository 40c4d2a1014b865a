#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/math/Vec3.h"

namespace engine {

// Finds the pairs of axis-aligned boxes that overlap: a sweep along x within strips across the wider of the
// other two axes, each strip about twice as wide as a typical box. At a steady density a box meets a steady
// number of others in its strips whatever their count, where one sweep over all of them would meet a number
// that grows with the field's side. The strips are kept in a table about twice as long as the boxes, strips
// past its end wrapping around, so that far-flung boxes cost no more than close ones; a box across many
// strips (or without finite bounds there) is checked against every other instead.
class BroadPhase {
 public:
  struct Box {
    Vec3 min, max;
  };
  using Pair = std::pair<std::uint32_t, std::uint32_t>;

  // Every pair (i, j), i < j, whose boxes overlap on all three axes (touching faces count), ordered by i,
  // then by j. The boxes come in order of min.x, any of NaN last. The result is valid until the next call.
  const std::vector<Pair>& Overlapping(std::span<const Box> boxes);

 private:
  // The strips a box lies across, inclusive; empty (first > last) for a box checked against every other.
  struct StripRange {
    std::int64_t first = 0, last = -1;
    bool Empty() const { return first > last; }
  };

  void ChooseStrips(std::span<const Box> boxes);
  double MedianWidth(std::span<const Box> boxes);
  StripRange Strips(const Box& box) const;
  std::size_t Slot(std::int64_t strip) const;
  void FillSlots(std::span<const Box> boxes);
  void CollectFrom(std::span<const Box> boxes, std::uint32_t i);
  void SweepStrip(std::span<const Box> boxes, std::uint32_t i, std::int64_t strip);

  int axis_ = 2;         // across which the strips lie
  double perStrip_ = 1;  // strips per unit of length
  std::int64_t firstStrip_ = 0;
  double stripsInBounds_ = 1;
  std::size_t slotMask_ = 0;
  std::vector<StripRange> ranges_;
  // The boxes of each slot in order (so by min.x), and where the sweep of the next one starts.
  std::vector<std::uint32_t> slotStart_, slotItems_, slotNext_;
  std::vector<std::uint32_t> oversized_;
  std::vector<std::uint32_t> found_;
  std::vector<double> widths_;
  std::vector<Pair> pairs_;
};

}  // namespace engine
