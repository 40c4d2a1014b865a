#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/RectF.h"
#include "engine/math/Vec2.h"

namespace engine {

class Camera;
class GameObject;

// Before each frame is drawn, tells the components of every object a camera will draw that it is about
// to, camera by camera in depth order, then which objects started or stopped being drawn by any camera.
// With no camera it does nothing.
class CameraPass {
 public:
  void Add(Camera* camera) { cameras_.push_back(camera); }
  void Remove(const Camera* camera);
  // The first active camera whose object is tagged "MainCamera", or null.
  Camera* Main() const;
  void Run(const GameObject& root);

 private:
  void Collect(const GameObject& o, const RectF& view, const RectF& parentRect, Vec2 parentScale, float alpha);
  void Tell(const Camera& camera);
  // Tells which objects started or stopped being drawn; true when the only visible ones are sleeping.
  bool ReportVisibility();

  std::vector<Camera*> cameras_;
  // The world's count of sleep changes when a pass found no camera awake and only sleeping objects visible:
  // until an object falls asleep or wakes, or a camera comes, the next pass would find the same.
  std::optional<std::uint64_t> restingAt_;
  std::vector<Ref<GameObject>> drawn_;  // by the camera being handled
  // Objects drawn this frame and last frame, in drawing order, with an index for lookups.
  struct Drawn {
    std::vector<Ref<GameObject>> order;
    std::unordered_map<const GameObject*, Ref<GameObject>> index;
    bool Holds(const GameObject* o) const;
    void Add(const Ref<GameObject>& ref);
    void Clear();
  };
  Drawn seen_, visible_;
};

}  // namespace engine
