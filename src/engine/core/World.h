#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/RectF.h"
#include "engine/render/CameraPass.h"

namespace engine {

class Renderer;
class Scheduler;

// The one scene of the program: a tree under an invisible root the size of the canvas.
class World {
 public:
  static constexpr float kCanvasWidth = 1080;
  static constexpr float kCanvasHeight = 1920;

  explicit World(Scheduler& scheduler);
  ~World();

  GameObject& Root() { return *root_; }
  GameObject& CreateObject(std::string name) { return root_->AddChild(std::move(name)); }
  // "A/B/C": each name is the first object of that name, depth first, below the previous match.
  GameObject* Find(const std::string& query) const;
  static RectF Canvas() { return {0, 0, kCanvasWidth, kCanvasHeight}; }
  Scheduler& scheduler() { return scheduler_; }
  CameraPass& Cameras() { return cameras_; }
  const CameraPass& Cameras() const { return cameras_; }

  void UpdateComponents();
  void LateUpdateComponents();
  void Draw(Renderer& renderer) const;
  // The object whose pointer target a press at `pos` reaches, topmost drawn first; null when none.
  PointerTarget* HitTest(Vec2 pos) const;
  void FlushDestroyed();
  size_t ComponentCount() const { return components_.size(); }

 private:
  friend class GameObject;
  static void Guarded(Component& c, void (Component::*step)());
  void Register(Component* c) { components_.push_back(c); }
  void Unregister(Component* c);
  void QueueDestroy(GameObject* o) { doomed_.push_back(o); }
  void QueueDestroy(Component* c) { doomedComponents_.push_back(c); }

  Scheduler& scheduler_;
  CameraPass cameras_;  // before the root: cameras leave it while the tree is torn down
  std::unique_ptr<GameObject> root_;
  std::vector<Component*> components_;
  std::vector<GameObject*> doomed_;
  std::vector<Component*> doomedComponents_;
  bool compact_ = false;
};

}  // namespace engine
