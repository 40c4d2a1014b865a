#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace engine {

namespace {

bool Live(const Collider& c) { return c.IsActiveAndEnabled() && !c.gameObject().IsDestroyed(); }

bool CanTouch(const Collider& a, const Collider& b) {
  if (&a.gameObject() == &b.gameObject()) return false;
  return a.layer == 0 || a.layer != b.layer;
}

bool Overlap1D(float aMin, float aMax, float bMin, float bMax) { return aMin <= bMax && bMin <= aMax; }

}  // namespace

void Physics::Add(Collider& collider) {
  colliders_.push_back(&collider);
  registered_.insert(&collider);
}

void Physics::Remove(Collider& collider) {
  std::erase(colliders_, &collider);
  registered_.erase(&collider);
  std::erase_if(touching_, [&](const Pair& p) { return p.first == &collider || p.second == &collider; });
}

Physics::Pair Physics::Key(const Collider& a, const Collider& b) {
  return std::less<const Collider*>{}(&a, &b) ? Pair{&a, &b} : Pair{&b, &a};
}

void Physics::Notify(Collider& self, Collider& other) {
  // A copy: a handler may add components.
  std::vector<Component*> targets;
  for (const auto& c : self.gameObject().Components()) targets.push_back(c.get());
  for (Component* c : targets)
    if (c->IsActiveAndEnabled()) c->OnTriggerEnter(other);
}

bool Physics::Alive(Collider* c) const { return registered_.contains(c) && Live(*c); }

std::vector<Physics::Entry> Physics::SortedLiveEntries(const std::vector<Collider*>& snapshot) const {
  std::vector<Entry> entries;
  entries.reserve(snapshot.size());
  for (Collider* c : snapshot) {
    if (!Live(*c)) continue;
    Vec3 centre = c->WorldCenter(), half = c->HalfExtents();
    entries.push_back({c, centre - half, centre + half});
  }
  // Stable, so pairs are told in the same order from run to run.
  std::ranges::stable_sort(entries, {}, [](const Entry& e) { return e.min.x; });
  return entries;
}

void Physics::Step() {
  // Handlers may create or destroy colliders: work on a snapshot and re-check each pair before telling it.
  const std::vector<Entry> entries = SortedLiveEntries(colliders_);
  std::set<Pair> now;
  std::vector<std::pair<Collider*, Collider*>> began;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Entry& a = entries[i];
    for (std::size_t j = i + 1; j < entries.size() && entries[j].min.x <= a.max.x; ++j) {
      const Entry& b = entries[j];
      if (!Overlap1D(a.min.z, a.max.z, b.min.z, b.max.z) || !Overlap1D(a.min.y, a.max.y, b.min.y, b.max.y)) continue;
      if (!CanTouch(*a.collider, *b.collider) || !a.collider->Overlaps(*b.collider)) continue;
      Pair key = Key(*a.collider, *b.collider);
      now.insert(key);
      if (!touching_.contains(key)) began.emplace_back(a.collider, b.collider);
    }
  }
  touching_ = std::move(now);
  for (auto [a, b] : began) {
    if (!Alive(a) || !Alive(b)) continue;
    Notify(*a, *b);
    if (Alive(a) && Alive(b)) Notify(*b, *a);
  }
}

}  // namespace engine
