#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/StepList.h"
#include "engine/math/RectF.h"
#include "engine/render/CameraPass.h"

namespace engine {

class Engine;
class Renderer;
class Scheduler;

// The one scene of the program: a tree under an invisible root the size of the canvas. It belongs to one
// engine, which its components reach through it.
class World {
 public:
  static constexpr float kCanvasWidth = 1080;
  static constexpr float kCanvasHeight = 1920;

  World(Engine& engine, Scheduler& scheduler);
  ~World();

  GameObject& Root() { return *root_; }
  GameObject& CreateObject(std::string name) { return root_->AddChild(std::move(name)); }
  // "A/B/C": each name is the first object of that name, depth first, below the previous match.
  GameObject* Find(const std::string& query) const;
  static RectF Canvas() { return {0, 0, kCanvasWidth, kCanvasHeight}; }
  Engine& engine() const { return engine_; }
  Scheduler& scheduler() { return scheduler_; }
  CameraPass& Cameras() { return cameras_; }
  const CameraPass& Cameras() const { return cameras_; }

  void UpdateComponents();
  void LateUpdateComponents();
  void Draw(Renderer& renderer) const;
  // The object whose pointer target a press at `pos` reaches, topmost drawn first; null when none.
  PointerTarget* HitTest(Vec2 pos) const;
  // The object whose graphic a press at `pos` lands on, topmost drawn first (control or not); null when none.
  const GameObject* TopmostAt(Vec2 pos) const;
  void FlushDestroyed();
  size_t ComponentCount() const { return components_.size(); }
  // Counts the objects that fell asleep or woke, so a pass can tell that none did since it last looked.
  std::uint64_t SleepChanges() const { return sleepChanges_; }

 private:
  friend class GameObject;
  friend class Component;
  // `step` as a template argument, so that the pass calls the virtual step directly.
  template <void (Component::*step)()>
  static void Guarded(Component& c);
  void Register(Component* c);
  void Unregister(Component* c);
  // Brings the component's place in the passes up to date; called wherever its being active in the
  // hierarchy, enabled, awake or started changes. A live component (all of the first three) is in the update
  // pass until it has started, and for good where it has an update; in the late update pass where it has one.
  void Track(Component* c);
  void SleepChanged() { ++sleepChanges_; }
  void QueueDestroy(GameObject* o) { doomed_.push_back(o); }
  void QueueDestroy(Component* c) { doomedComponents_.push_back(c); }

  Engine& engine_;
  Scheduler& scheduler_;
  CameraPass cameras_;  // before the root: cameras leave it while the tree is torn down
  std::unique_ptr<GameObject> root_;
  std::vector<Component*> components_;
  // Only these are visited each frame, so an inactive subtree, or a component with nothing to do each
  // frame, costs nothing.
  StepList updates_;
  StepList lateUpdates_;
  std::uint64_t nextOrder_ = 0;
  std::uint64_t sleepChanges_ = 0;
  std::vector<GameObject*> doomed_;
  std::vector<Component*> doomedComponents_;
  bool compact_ = false;
};

}  // namespace engine
