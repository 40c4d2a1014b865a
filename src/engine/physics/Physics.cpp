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

}  // namespace

void Physics::Add(Collider& collider) { colliders_.push_back(&collider); }

void Physics::Remove(Collider& collider) {
  std::erase(colliders_, &collider);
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

void Physics::Step() {
  // Handlers may create or destroy colliders: work on a snapshot and re-check each pair before telling it.
  const std::vector<Collider*> snapshot = colliders_;
  std::set<Pair> now;
  std::vector<std::pair<Collider*, Collider*>> began;
  for (std::size_t i = 0; i < snapshot.size(); ++i) {
    Collider& a = *snapshot[i];
    if (!Live(a)) continue;
    for (std::size_t j = i + 1; j < snapshot.size(); ++j) {
      Collider& b = *snapshot[j];
      if (!Live(b) || !CanTouch(a, b) || !a.Overlaps(b)) continue;
      Pair key = Key(a, b);
      now.insert(key);
      if (!touching_.contains(key)) began.emplace_back(&a, &b);
    }
  }
  touching_ = std::move(now);
  auto alive = [this](Collider* c) { return std::ranges::find(colliders_, c) != colliders_.end() && Live(*c); };
  for (auto [a, b] : began) {
    if (!alive(a) || !alive(b)) continue;
    Notify(*a, *b);
    if (alive(a) && alive(b)) Notify(*b, *a);
  }
}

}  // namespace engine
