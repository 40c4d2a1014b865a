#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vec3.h"

namespace engine {

class World;
class Graphic;
class PointerTarget;
class CanvasGroup;

// A node of the scene tree: name, tag, active flag, transform, UI rectangle, children and components.
class GameObject {
  // The world transform, composed from the parent's as it was asked for last.
  struct Placement {
    Vec3 position;
    Quaternion rotation;
    Vec2 scale;
  };
  // What the state and placement queries read, first and together: a physics step or a camera asks them of
  // thousands of objects, and these then share one or two cache lines of each.
  GameObject* parent_;
  Vec3 localScale_{1, 1, 1};
  // Below an object whose placement is stale every placement is stale, so marking stops at one that is.
  mutable Placement placed_;
  mutable bool stale_ = true;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  bool sleepsSelf_ = false;
  bool asleep_ = false;  // it or an object above it sleeps

 public:
  GameObject(World& world, std::string name, GameObject* parent);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  std::string tag;
  World& world() const { return world_; }
  std::weak_ptr<const char> LifetimeToken() const { return lifetime_.Token(); }

  GameObject* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
  GameObject& AddChild(std::string name);
  // Moves this object (with its subtree) under another parent, at the end of its children.
  void SetParent(GameObject& parent);
  int SiblingIndex() const;
  void SetAsLastSibling();
  // First object of that name below this one, depth first in child order.
  GameObject* FindDescendant(const std::string& name) const;

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  // A sleeping object and everything below it stand still: they are drawn as they are, but their components
  // are not stepped, their routines wait, a camera among them takes no turn and no camera tells them anything
  // (they keep the visibility they had). Waking takes them back where they were.
  bool Asleep() const { return asleep_; }
  void SetAsleep(bool asleep);
  // Destroyed at the end of the frame, with its subtree.
  void Destroy();
  bool IsDestroyed() const { return destroyed_; }

  // Transform. The world values are worked out when first asked for and kept until a local value of this
  // object or of one above it changes, or the object moves to another parent.
  const Vec3& LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 position);
  const Quaternion& LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion rotation);
  const Vec3& LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 scale);
  Vec3 Position() const { return Placed().position; }
  void SetPosition(Vec3 world);
  Quaternion Rotation() const { return Placed().rotation; }
  Vec3 Forward() const { return Rotation().Rotate({0, 0, 1}); }
  Vec3 Right() const { return Rotation().Rotate({1, 0, 0}); }

  // UI rectangle (every object has one; by default it fills the parent).
  RectTransform rect;
  RectF WorldRect() const;
  // This object's box inside a parent box whose offsets are scaled by parentScale.
  RectF PlaceIn(const RectF& parentRect, Vec2 parentScale) const;
  // The product of the x and y scales from this object up to the root.
  Vec2 AccumulatedScale() const { return Placed().scale; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    c->steps_ = Component::StepsOf<T>();
    Attach(std::move(c));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren() const {
    if (auto* t = GetComponent<T>()) return t;
    for (auto& child : children_)
      if (auto* t = child->GetComponentInChildren<T>()) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  void DestroyComponent(Component& component);

  // Cached per kind so drawing and hit testing need no casts.
  const std::vector<Graphic*>& Graphics() const { return graphics_; }
  PointerTarget* Target() const { return target_; }
  CanvasGroup* Group() const { return group_; }
  bool Clips() const { return clips_; }

 private:
  friend class World;
  void Attach(std::unique_ptr<Component> component);
  void RefreshActive(bool parentActive);
  void RefreshSleep(bool parentAsleep);
  void NotifyDestroy();
  void ForgetComponent(Component* c);
  const Placement& Placed() const;
  // Forgets the world transform of this object and of everything below it.
  void Moved();

  World& world_;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Graphic*> graphics_;
  PointerTarget* target_ = nullptr;
  CanvasGroup* group_ = nullptr;
  bool clips_ = false;
  Vec3 localPosition_;
  Quaternion localRotation_;
  Lifetime lifetime_;
};

// For references that may have gone: switching a gone object does nothing.
void SetShown(GameObject* object, bool shown);
inline void SetShown(const Ref<GameObject>& object, bool shown) { SetShown(object.Get(), shown); }
// Switching an object off and on again restarts what it plays when enabled (animations, effects).
void Replay(GameObject* object);
inline void Replay(const Ref<GameObject>& object) { Replay(object.Get()); }

}  // namespace engine
