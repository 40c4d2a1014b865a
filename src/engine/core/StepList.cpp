/*
 * Keeps components in a vector sorted by order and found by binary search, counting each change so
 * that a running ForEach notices when positions moved.
 */
#include "engine/core/StepList.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace engine {

std::uint64_t StepList::OrderOf(const Component* c) { return c->order_; }

std::size_t StepList::Index(std::uint64_t order) const {
  const auto at = std::ranges::lower_bound(items_, order, {}, &Item::order);
  return static_cast<std::size_t>(at - items_.begin());
}

void StepList::Insert(Component* c) {
  const std::uint64_t order = OrderOf(c);
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(Index(order)), {order, c});
  ++changes_;
}

void StepList::Erase(const Component* c) {
  // The component must be in the list: whatever stands at that position is removed without
  // comparing orders.
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(Index(OrderOf(c))));
  ++changes_;
}

bool StepList::Holds(std::uint64_t order) const {
  const std::size_t at = Index(order);
  return at < items_.size() && items_[at].order == order;
}

}  // namespace engine
