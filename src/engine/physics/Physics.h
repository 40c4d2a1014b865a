#pragma once

#include <set>
#include <utility>
#include <vector>

namespace engine {

class Collider;

// The trigger step: finds pairs of live colliders that began to overlap since the last step and tells the
// components of both objects. A pair that stays in contact is reported once; it can begin again after it
// has separated or one side was switched off.
class Physics {
 public:
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Step();

 private:
  using Pair = std::pair<const Collider*, const Collider*>;
  static Pair Key(const Collider& a, const Collider& b);
  static void Notify(Collider& self, Collider& other);
  std::vector<Collider*> colliders_;
  std::set<Pair> touching_;
};

}  // namespace engine
