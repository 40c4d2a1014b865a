#pragma once

#include <cstdint>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/physics/BroadPhase.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactSet.h"

namespace engine {

class GameObject;

// The trigger step: finds pairs of live colliders that began to overlap since the last step and tells the
// components of both objects. A pair that stays in contact is reported once; it can begin again after it
// has separated or one side was switched off. Candidates come from a broad phase over the colliders'
// bounding boxes, so the cost follows the number of colliders and contacts rather than of all pairs. Pairs
// are told in order of the lower x of their boxes (the first side's, then the second's), ties in order of
// registration: it decides which of two hits on a frame is handled first.
class Physics {
 public:
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Step();
  size_t ColliderCount() const { return colliders_.size(); }

 private:
  using Pair = ContactSet::Pair;
  // A live collider as the step found it, so that the search reads none of them again.
  struct Entry {
    Collider* collider;
    const GameObject* object;
    int layer;
    Collider::Volume volume;
  };
  static Pair Key(const Collider& a, const Collider& b);
  static bool CanTouch(const Entry& a, const Entry& b);
  static void Notify(Collider& self, Collider& other);
  void SortLiveEntries();
  bool Alive(Collider* c) const;

  std::vector<Collider*> colliders_;
  std::unordered_set<const Collider*> registered_;
  std::vector<Pair> touching_;  // since the last step, less those of colliders removed since
  ContactSet wasTouching_;
  // Scratch of each step, kept so that a steady step allocates nothing.
  std::vector<Entry> live_, entries_;
  struct Ranked {
    std::uint32_t key;  // the lower x, as bits that sort as it does
    std::uint32_t index;
  };
  std::vector<Ranked> order_, sortScratch_;
  std::vector<BroadPhase::Box> boxes_;
  std::vector<Pair> now_;
  BroadPhase broadPhase_;
};

}  // namespace engine
