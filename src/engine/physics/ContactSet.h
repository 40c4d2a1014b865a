#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace engine {

class Collider;

// The pairs of colliders that were in contact at the last step, for the next step to look up each pair it
// finds: an open-addressed table, as a tree's or a sorted list's lookups would cost the step more than the
// search itself once thousands of pairs touch.
class ContactSet {
 public:
  using Pair = std::pair<const Collider*, const Collider*>;

  void Assign(std::span<const Pair> pairs);
  bool Contains(const Pair& pair) const;

 private:
  std::size_t SlotOf(const Pair& pair) const;

  std::vector<Pair> slots_;  // {nullptr, nullptr} where empty
  std::size_t mask_ = 0;
  int shift_ = 64;
};

}  // namespace engine
