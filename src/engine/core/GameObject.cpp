/*
 * Keeps the scene tree and the state that runs through it. Active and sleep flags are held twice,
 * as the object's own and as combined with its parents'; a change recombines them and passes down
 * the children, calling handlers or parking routines where the result differs. Placement is lazy:
 * a change marks the subtree stale, and the next query composes it from the parent's. Destroy
 * flags and queues an object, NotifyDestroy runs the callbacks, and the destructor unregisters the
 * components.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/CanvasGroup.h"
#include "engine/core/Graphic.h"
#include "engine/core/PointerTarget.h"
#include "engine/core/RectMask.h"
#include "engine/core/World.h"
#include "engine/routines/Scheduler.h"

namespace engine {

// Starts with the parent's combined states, so a child added under an inactive or sleeping object
// needs no refresh.
GameObject::GameObject(World& world, std::string name, GameObject* parent)
    : parent_(parent),
      activeInHierarchy_(parent ? parent->activeInHierarchy_ : true),
      asleep_(parent && parent->asleep_),
      world_(world),
      name_(std::move(name)) {}

GameObject::~GameObject() {
  children_.clear();
  for (auto& c : components_) world_.Unregister(c.get());
}

GameObject& GameObject::AddChild(std::string name) {
  children_.push_back(std::make_unique<GameObject>(world_, std::move(name), this));
  return *children_.back();
}

void GameObject::SetParent(GameObject& parent) {
  if (&parent == parent_ || !parent_) return;
  for (GameObject* p = &parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
  // Taken out before the erase: erasing the slot while it still owned this object would delete it.
  std::unique_ptr<GameObject> self = std::move(*it);
  siblings.erase(it);
  parent_ = &parent;
  parent.children_.push_back(std::move(self));
  Moved();
  // Sleep is settled before activity, so the OnEnable and OnDisable handlers run by RefreshActive
  // already see the new sleep state.
  RefreshSleep(parent.asleep_);
  RefreshActive(parent.activeInHierarchy_);
}

int GameObject::SiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return static_cast<int>(std::find_if(s.begin(), s.end(), [this](auto& c) { return c.get() == this; }) - s.begin());
}

void GameObject::SetAsLastSibling() {
  if (!parent_) return;
  auto& s = parent_->children_;
  auto it = std::find_if(s.begin(), s.end(), [this](auto& c) { return c.get() == this; });
  // Moves this one to the end and keeps the order of the others: B in A B C D gives A C D B.
  std::rotate(it, it + 1, s.end());
}

GameObject* GameObject::FindDescendant(const std::string& name) const {
  for (auto& child : children_) {
    if (child->name_ == name) return child.get();
    if (GameObject* found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // Under an inactive parent the combined state stays false, so no handler runs until the parent
  // is switched on.
  RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
  bool now = parentActive && activeSelf_ && !destroyed_;
  if (now != activeInHierarchy_) {
    activeInHierarchy_ = now;
    // Index loops: a handler may add components.
    for (size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      world_.Track(c);
      if (c->destroyed_ || !c->enabled_) continue;
      if (now) {
        c->OnEnable();
      } else {
        world_.scheduler().StopHostedBy(c);
        c->OnDisable();
      }
    }
  }
  // Passes the member, not `now`: a handler above may have switched this object again, and the
  // children must follow the latest state.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive(activeInHierarchy_);
}

void GameObject::SetAsleep(bool asleep) {
  if (sleepsSelf_ == asleep) return;
  sleepsSelf_ = asleep;
  // Under a sleeping parent, clearing the object's own flag does not wake it.
  RefreshSleep(parent_ && parent_->asleep_);
}

void GameObject::RefreshSleep(bool parentAsleep) {
  const bool now = parentAsleep || sleepsSelf_;
  if (now != asleep_) {
    asleep_ = now;
    world_.SleepChanged();
    for (auto& c : components_) {
      world_.Track(c.get());
      if (now)
        world_.scheduler().Park(c.get());
      else
        world_.scheduler().Wake(c.get());
    }
  }
  for (auto& child : children_) child->RefreshSleep(asleep_);
}

void GameObject::Destroy() {
  if (destroyed_) return;
  // No callback runs here. The combined active flag keeps its value until NotifyDestroy, or until
  // a refresh reaches this object and finds it destroyed.
  destroyed_ = true;
  world_.QueueDestroy(this);
}

void GameObject::NotifyDestroy() {
  // Children first, so a component's OnDestroy runs after those of the objects below it.
  for (auto& child : children_) child->NotifyDestroy();
  for (auto& c : components_) {
    world_.scheduler().StopHostedBy(c.get());
    if (activeInHierarchy_ && c->enabled_ && !c->destroyed_) c->OnDisable();
    // A component already taken down by DestroyComponent had its callbacks there and gets none
    // here.
    if (!c->destroyed_) c->OnDestroy();
    c->destroyed_ = true;
    c->owned_.Dispose();
  }
  // Cleared after the loop, which reads it to tell which components are still owed OnDisable.
  activeInHierarchy_ = false;
  for (auto& c : components_) world_.Track(c.get());
  // A component that destroys an object below it while it is being destroyed must not queue it again.
  destroyed_ = true;
}

void GameObject::SetLocalPosition(Vec3 position) {
  localPosition_ = position;
  Moved();
}

void GameObject::SetLocalRotation(Quaternion rotation) {
  localRotation_ = rotation;
  Moved();
}

void GameObject::SetLocalScale(Vec3 scale) {
  localScale_ = scale;
  Moved();
}

void GameObject::Moved() {
  if (stale_) return;
  stale_ = true;
  for (auto& child : children_) child->Moved();
}

const GameObject::Placement& GameObject::Placed() const {
  if (!stale_) return placed_;
  if (!parent_) {
    placed_ = {localPosition_, localRotation_, {localScale_.x, localScale_.y}};
  } else {
    const Placement& up = parent_->Placed();
    // The offset takes the parent's own scale, not the accumulated one. SetPosition divides by the
    // same scale, so the two must change together.
    placed_.position = up.position + up.rotation.Rotate(localPosition_ * parent_->localScale_);
    placed_.rotation = up.rotation * localRotation_;
    placed_.scale = {localScale_.x * up.scale.x, localScale_.y * up.scale.y};
  }
  stale_ = false;
  return placed_;
}

void GameObject::SetPosition(Vec3 world) {
  if (!parent_) {
    SetLocalPosition(world);
    return;
  }
  const Placement& up = parent_->Placed();
  Quaternion r = up.rotation;
  // The conjugate undoes the rotation as long as the quaternion has unit length.
  Quaternion inv{-r.x, -r.y, -r.z, r.w};
  Vec3 local = inv.Rotate(world - up.position);
  Vec3 s = parent_->localScale_;
  // With an unrotated parent at x 10 and scale 2, world x 16 gives local x 3. An axis with zero
  // scale cannot be undone and gets 0.
  SetLocalPosition({s.x ? local.x / s.x : 0, s.y ? local.y / s.y : 0, s.z ? local.z / s.z : 0});
}

RectF GameObject::PlaceIn(const RectF& parentRect, Vec2 parentScale) const {
  RectF r = rect.Resolve(parentRect, parentScale);
  // Own scale grows or shrinks the box about its pivot.
  float px = r.x + rect.pivot.x * r.w, py = r.y + rect.pivot.y * r.h;
  r.w *= localScale_.x;
  r.h *= localScale_.y;
  // A box 100 wide at x 0 with pivot 0.5 and scale 2 becomes 200 wide at x -50; the pivot stays at
  // 50.
  return {px - rect.pivot.x * r.w, py - rect.pivot.y * r.h, r.w, r.h};
}

// Worked out anew up to the root on each call. The root takes the canvas, whatever its own rect
// says.
RectF GameObject::WorldRect() const {
  if (!parent_) return World::Canvas();
  return PlaceIn(parent_->WorldRect(), parent_->AccumulatedScale());
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->owner_ = this;
  components_.push_back(std::move(component));
  if (auto* g = dynamic_cast<Graphic*>(c)) graphics_.push_back(g);
  // The first target and the first group attached are the ones kept.
  if (auto* t = dynamic_cast<PointerTarget*>(c); t && !target_) target_ = t;
  if (auto* g = dynamic_cast<CanvasGroup*>(c); g && !group_) group_ = g;
  if (dynamic_cast<RectMask*>(c)) clips_ = true;
  world_.Register(c);
  c->Awake();
  // Tested after Awake, which may have disabled or destroyed the component.
  if (activeInHierarchy_ && c->enabled_ && !c->destroyed_) c->OnEnable();
}

// Callbacks run at once, but the component stays in components_, flagged, until ForgetComponent
// removes it.
void GameObject::DestroyComponent(Component& component) {
  if (component.destroyed_) return;
  world_.scheduler().StopHostedBy(&component);
  if (activeInHierarchy_ && component.enabled_) component.OnDisable();
  component.OnDestroy();
  component.destroyed_ = true;
  world_.Track(&component);
  component.owned_.Dispose();
  world_.QueueDestroy(&component);
}

void GameObject::ForgetComponent(Component* c) {
  std::erase(graphics_, c);
  if (target_ == c) target_ = nullptr;
  if (group_ == c) group_ = nullptr;
  world_.Unregister(c);
  // Last, because this deletes the component the lines above still use.
  std::erase_if(components_, [c](auto& p) { return p.get() == c; });
}

void SetShown(GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// An object that was off ends up on.
void Replay(GameObject* object) {
  SetShown(object, false);
  SetShown(object, true);
}

}  // namespace engine
