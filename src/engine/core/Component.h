#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/streams/SubscriptionCollection.h"

namespace engine {

class GameObject;
class Collider;
class Engine;
class Camera;

// Behaviour attached to a scene object. Lifecycle: Awake once when created; OnEnable/OnDisable as the
// object becomes active or inactive in the hierarchy; Start before the first Update while active; Update and
// LateUpdate every frame while active and enabled; OnDestroy when the object or component is destroyed.
class Component {
 public:
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *owner_; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  std::weak_ptr<const char> LifetimeToken() const { return lifetime_.Token(); }

  // Runs the routine at once up to its first wait. It stops when this object is deactivated or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();
  // Subscriptions that live as long as this component.
  SubscriptionCollection& Owned() { return owned_; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // A trigger contact began with another object's collider.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  // In the drawing step, once per camera (in depth order) that is about to draw this object.
  virtual void OnWillDraw(const Camera& /*camera*/) {}
  // After the cameras' turns: this object started, or stopped, being drawn by any camera.
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}

 protected:
  Component() = default;
  // The engine of this object's world.
  Engine& engine() const;

 private:
  friend class GameObject;
  friend class World;
  friend class StepList;
  // The per-frame steps a kind of component has a body for: the world visits a component only in those.
  enum Steps : std::uint8_t { kUpdates = 1, kLateUpdates = 2 };
  template <class T>
  static constexpr std::uint8_t StepsOf() {
    using Step = void (Component::*)();
    return (std::is_same_v<decltype(&T::Update), Step> ? 0 : kUpdates) |
           (std::is_same_v<decltype(&T::LateUpdate), Step> ? 0 : kLateUpdates);
  }
  GameObject* owner_ = nullptr;
  std::uint64_t order_ = 0;  // when it was added to the world: the order of the update passes
  std::uint8_t steps_ = 0;
  bool updating_ = false;      // in the world's update pass
  bool lateUpdating_ = false;  // in the world's late update pass
  bool enabled_ = true;
  bool started_ = false;
  bool destroyed_ = false;
  Lifetime lifetime_;
  SubscriptionCollection owned_;
};

}  // namespace engine
