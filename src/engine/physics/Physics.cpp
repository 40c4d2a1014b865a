#include "engine/physics/Physics.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace engine {

namespace {

bool Live(const Collider& c) { return c.IsActiveAndEnabled() && !c.gameObject().IsDestroyed(); }

// Unsigned, in the order of the floats: zeros of both signs alike, NaN last.
std::uint32_t OrderKey(float x) {
  if (std::isnan(x)) x = std::numeric_limits<float>::infinity();
  if (x == 0) x = 0;
  const auto bits = std::bit_cast<std::uint32_t>(x);
  return bits & 0x80000000u ? ~bits : bits | 0x80000000u;
}

// A stable sort by key, a byte at a time: for thousands of colliders a comparison sort's mispredicted
// branches would cost more than the rest of the step.
template <class Item>
void RadixSort(std::vector<Item>& items, std::vector<Item>& scratch) {
  if (items.size() < 2) return;
  constexpr int kDigits = 4;
  std::array<std::array<std::size_t, 256>, kDigits> counts{};
  for (const Item& item : items)
    for (int d = 0; d < kDigits; ++d) ++counts[d][(item.key >> (8 * d)) & 0xFF];
  scratch.resize(items.size());
  for (int d = 0; d < kDigits; ++d) {
    auto& count = counts[static_cast<std::size_t>(d)];
    if (std::ranges::find(count, items.size()) != count.end()) continue;  // all alike in this byte
    std::size_t at = 0;
    for (std::size_t& c : count) at += std::exchange(c, at);
    for (const Item& item : items) scratch[count[(item.key >> (8 * d)) & 0xFF]++] = item;
    items.swap(scratch);
  }
}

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

bool Physics::CanTouch(const Entry& a, const Entry& b) {
  if (a.object == b.object) return false;
  return a.layer == 0 || a.layer != b.layer;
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

void Physics::SortLiveEntries() {
  live_.clear();
  order_.clear();
  for (Collider* c : colliders_) {
    if (!Live(*c)) continue;
    const Collider::Volume v = c->WorldVolume();
    order_.push_back({OrderKey(v.centre.x - v.half.x), static_cast<std::uint32_t>(live_.size())});
    live_.push_back({c, &c->gameObject(), c->layer, v});
  }
  // By the lower x, ties in order of registration, so pairs are told in the same order from run to run.
  RadixSort(order_, sortScratch_);
  entries_.clear();
  boxes_.clear();
  for (auto [key, k] : order_) {
    const Entry& e = live_[k];
    entries_.push_back(e);
    boxes_.push_back({e.volume.centre - e.volume.half, e.volume.centre + e.volume.half});
  }
}

void Physics::Step() {
  // Handlers may create or destroy colliders: the search is done before any is told, and each pair is
  // checked again before telling it.
  SortLiveEntries();
  if (entries_.size() < 2) {  // the common case of a screen without a field
    touching_.clear();
    return;
  }
  wasTouching_.Assign(touching_);
  now_.clear();
  std::vector<std::pair<Collider*, Collider*>> began;
  for (auto [i, j] : broadPhase_.Overlapping(boxes_)) {
    const Entry& a = entries_[i];
    const Entry& b = entries_[j];
    if (!CanTouch(a, b) || !Collider::Overlap(a.volume, b.volume)) continue;
    Pair key = Key(*a.collider, *b.collider);
    now_.push_back(key);
    if (!wasTouching_.Contains(key)) began.emplace_back(a.collider, b.collider);
  }
  touching_.swap(now_);
  for (auto [a, b] : began) {
    if (!Alive(a) || !Alive(b)) continue;
    Notify(*a, *b);
    if (Alive(a) && Alive(b)) Notify(*b, *a);
  }
}

}  // namespace engine
