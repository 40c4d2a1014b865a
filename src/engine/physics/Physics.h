#pragma once

#include <set>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/math/Vec3.h"

namespace engine {

class Collider;

// The trigger step: finds pairs of live colliders that began to overlap since the last step and tells the
// components of both objects. A pair that stays in contact is reported once; it can begin again after it
// has separated or one side was switched off. Candidates come from a sweep along x over the colliders'
// bounding boxes, so the cost follows the number of colliders and contacts rather than of all pairs.
class Physics {
 public:
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Step();
  size_t ColliderCount() const { return colliders_.size(); }

 private:
  using Pair = std::pair<const Collider*, const Collider*>;
  struct Entry {
    Collider* collider;
    Vec3 min, max;
  };
  static Pair Key(const Collider& a, const Collider& b);
  static void Notify(Collider& self, Collider& other);
  std::vector<Entry> SortedLiveEntries(const std::vector<Collider*>& snapshot) const;
  bool Alive(Collider* c) const;

  std::vector<Collider*> colliders_;
  std::unordered_set<const Collider*> registered_;
  std::set<Pair> touching_;
};

}  // namespace engine
