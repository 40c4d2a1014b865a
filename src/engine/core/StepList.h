#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

// The components one pass of the frame visits, in the order they were added to the world.
class StepList {
 public:
  void Insert(Component* c);
  void Erase(const Component* c);
  bool Holds(std::uint64_t order) const;
  std::size_t Size() const { return items_.size(); }

  // Visits the components held when reached that were added before `end`. The list may change under the
  // walk; it then finds its place again by order.
  template <class Visit>
  void ForEach(std::uint64_t end, Visit visit);

 private:
  static std::uint64_t OrderOf(const Component* c);
  // Where a component of that order stands, or would stand.
  std::size_t Index(std::uint64_t order) const;

  // The order beside the component, so that a walk reads only the components it visits.
  struct Item {
    std::uint64_t order;
    Component* component;
  };
  std::vector<Item> items_;  // sorted by order
  std::uint64_t changes_ = 0;
};

template <class Visit>
void StepList::ForEach(std::uint64_t end, Visit visit) {
  std::uint64_t seen = changes_;
  std::size_t i = 0;
  while (i < items_.size() && items_[i].order < end) {
    const std::uint64_t order = items_[i].order;
    visit(*items_[i].component);
    if (seen != changes_) {
      seen = changes_;
      i = Index(order + 1);
    } else {
      ++i;
    }
  }
}

}  // namespace engine
