#include "engine/core/StepList.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace engine {

std::uint64_t StepList::OrderOf(const Component* c) { return c->order_; }

std::size_t StepList::Index(std::uint64_t order) const {
  const auto at = std::lower_bound(items_.begin(), items_.end(), order,
                                   [](const Component* c, std::uint64_t o) { return OrderOf(c) < o; });
  return static_cast<std::size_t>(at - items_.begin());
}

void StepList::Insert(Component* c) {
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(Index(OrderOf(c))), c);
  ++changes_;
}

void StepList::Erase(const Component* c) {
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(Index(OrderOf(c))));
  ++changes_;
}

bool StepList::Holds(std::uint64_t order) const {
  const std::size_t at = Index(order);
  return at < items_.size() && OrderOf(items_[at]) == order;
}

}  // namespace engine
