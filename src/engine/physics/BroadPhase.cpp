#include "engine/physics/BroadPhase.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// A box across more strips than this would cost more to file than to check against every other box.
constexpr std::int64_t kMaxStripsPerBox = 8;
// Strips are counted in 64 bits; a box further out than this many strips is checked against every other.
constexpr double kMaxStrip = 0x1p62;
constexpr double kStripsPerWidth = 0.5;  // a strip twice as wide as the median box
constexpr std::size_t kWidthSamples = 128;

float Axis(Vec3 v, int axis) { return axis == 1 ? v.y : v.z; }

// A box's extent along an axis, lower end first even when its size is negative.
std::pair<float, float> Extent(const BroadPhase::Box& b, int axis) {
  return std::minmax(Axis(b.min, axis), Axis(b.max, axis));
}

bool Finite(std::pair<float, float> e) { return std::isfinite(e.first) && std::isfinite(e.second); }

// Bounds of the finite extents along an axis, lower then upper; empty (lower above upper) without any.
std::pair<double, double> Bounds(std::span<const BroadPhase::Box> boxes, int axis) {
  double lo = std::numeric_limits<double>::infinity(), hi = -lo;
  for (const BroadPhase::Box& b : boxes)
    if (auto e = Extent(b, axis); Finite(e)) {
      lo = std::min<double>(lo, e.first);
      hi = std::max<double>(hi, e.second);
    }
  return {lo, hi};
}

double Span(std::pair<double, double> bounds) {
  return bounds.second > bounds.first ? bounds.second - bounds.first : 0.0;
}

// floor() for values well inside 64 bits, without a call into the maths library.
std::int64_t StripOf(double at) {
  const auto t = static_cast<std::int64_t>(at);
  return static_cast<double>(t) > at ? t - 1 : t;
}

bool Overlap(const BroadPhase::Box& a, const BroadPhase::Box& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y && a.min.z <= b.max.z &&
         b.min.z <= a.max.z;
}

}  // namespace

const std::vector<BroadPhase::Pair>& BroadPhase::Overlapping(std::span<const Box> boxes) {
  pairs_.clear();
  if (boxes.size() < 2) return pairs_;
  ChooseStrips(boxes);
  FillSlots(boxes);
  for (std::uint32_t i = 0; i < boxes.size(); ++i) CollectFrom(boxes, i);
  return pairs_;
}

// Across z, or y where the boxes spread more along it (a field on the ground is x and z). The width follows
// the median box, so a few large ones do not widen the strips for the rest.
void BroadPhase::ChooseStrips(std::span<const Box> boxes) {
  const auto y = Bounds(boxes, 1), z = Bounds(boxes, 2);
  axis_ = Span(y) > Span(z) ? 1 : 2;
  const auto bounds = axis_ == 1 ? y : z;
  double width = MedianWidth(boxes) / kStripsPerWidth;
  // Mostly points: the spacing of an even spread.
  if (width <= 0) width = Span(bounds) / static_cast<double>(boxes.size());
  perStrip_ = width > 0 && std::isfinite(width) ? 1 / width : 1;
  firstStrip_ = std::fabs(bounds.first * perStrip_) < kMaxStrip ? StripOf(bounds.first * perStrip_) : 0;
  stripsInBounds_ = Span(bounds) * perStrip_ + 2;
}

// The median of a sample spread over the boxes: the width need not be exact, only steady.
double BroadPhase::MedianWidth(std::span<const Box> boxes) {
  const std::size_t stride = std::max<std::size_t>(1, boxes.size() / kWidthSamples);
  widths_.clear();
  for (std::size_t i = 0; i < boxes.size(); i += stride)
    if (auto e = Extent(boxes[i], axis_); Finite(e)) widths_.push_back(double{e.second} - e.first);
  if (widths_.empty()) return 0;
  auto middle = widths_.begin() + static_cast<std::ptrdiff_t>(widths_.size() / 2);
  std::ranges::nth_element(widths_, middle);
  return *middle;
}

BroadPhase::StripRange BroadPhase::Strips(const Box& box) const {
  const auto e = Extent(box, axis_);
  const double lo = e.first * perStrip_, hi = e.second * perStrip_;
  if (!(std::fabs(lo) < kMaxStrip && std::fabs(hi) < kMaxStrip)) return {};
  // Rounding is monotonic, so boxes that overlap always share the strip of the larger of their lower ends.
  const StripRange r{StripOf(lo), StripOf(hi)};
  if (r.last - r.first >= kMaxStripsPerBox) return {};
  return r;
}

std::size_t BroadPhase::Slot(std::int64_t strip) const {
  // Unsigned, as far-out strips wrap around: they share slots with others, which only adds candidates.
  return static_cast<std::size_t>(static_cast<std::uint64_t>(strip) - static_cast<std::uint64_t>(firstStrip_)) &
         slotMask_;
}

// Each box's index goes into the slot of every strip it lies across, in order, so every slot lists its
// boxes in order of index.
void BroadPhase::FillSlots(std::span<const Box> boxes) {
  ranges_.clear();
  oversized_.clear();
  std::size_t filed = 0;
  for (std::uint32_t i = 0; i < boxes.size(); ++i) {
    const StripRange& r = ranges_.emplace_back(Strips(boxes[i]));
    if (r.Empty())
      oversized_.push_back(i);
    else
      filed += static_cast<std::size_t>(r.last - r.first + 1);
  }
  // A slot for every strip in the bounds, or twice the strips filed where they are spread thinner; never so
  // few that a box's strips would share one.
  const double wanted = std::min(stripsInBounds_, 2.0 * static_cast<double>(filed));
  const std::size_t slots = std::bit_ceil(static_cast<std::size_t>(std::max(wanted, 2.0 * kMaxStripsPerBox)));
  slotMask_ = slots - 1;
  slotStart_.assign(slots + 1, 0);
  for (const StripRange& r : ranges_)
    for (std::int64_t s = r.first; s <= r.last; ++s) ++slotStart_[Slot(s) + 1];
  for (std::size_t k = 0; k < slots; ++k) slotStart_[k + 1] += slotStart_[k];
  slotItems_.resize(filed);
  slotNext_.assign(slotStart_.begin(), slotStart_.end() - 1);
  for (std::uint32_t i = 0; i < boxes.size(); ++i)
    for (std::int64_t s = ranges_[i].first; s <= ranges_[i].last; ++s) slotItems_[slotNext_[Slot(s)]++] = i;
  slotNext_.assign(slotStart_.begin(), slotStart_.end() - 1);
}

void BroadPhase::CollectFrom(std::span<const Box> boxes, std::uint32_t i) {
  const StripRange& r = ranges_[i];
  if (r.Empty()) {
    for (std::uint32_t j = i + 1; j < boxes.size(); ++j)
      if (Overlap(boxes[i], boxes[j])) pairs_.emplace_back(i, j);
    return;
  }
  found_.clear();
  for (std::int64_t s = r.first; s <= r.last; ++s) SweepStrip(boxes, i, s);
  for (std::uint32_t j : oversized_)
    if (j > i && Overlap(boxes[i], boxes[j])) found_.push_back(j);
  std::ranges::sort(found_);
  for (std::uint32_t j : found_) pairs_.emplace_back(i, j);
}

// The boxes after i in the strip's slot, up to the first that starts past i's end along x. Boxes that
// share several strips are paired in the first of them only.
void BroadPhase::SweepStrip(std::span<const Box> boxes, std::uint32_t i, std::int64_t strip) {
  const std::size_t slot = Slot(strip);
  const std::uint32_t end = slotStart_[slot + 1];
  const Box& a = boxes[i];
  // Boxes are swept in order, so i is the next of the slot.
  for (std::uint32_t at = ++slotNext_[slot]; at < end; ++at) {
    const std::uint32_t j = slotItems_[at];
    const Box& b = boxes[j];
    if (!(b.min.x <= a.max.x)) break;
    if (std::max(ranges_[i].first, ranges_[j].first) == strip && Overlap(a, b)) found_.push_back(j);
  }
}

}  // namespace engine
