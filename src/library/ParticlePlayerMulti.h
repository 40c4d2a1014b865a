#pragma once

#include <span>
#include <vector>

#include "engine/core/GameObject.h"
#include "library/ParticlePlayer.h"

namespace gamelib {

// Drives every particle system of an object tree together.
class ParticlePlayerMulti {
 public:
  engine::Ref<engine::GameObject> Obj;
  std::vector<ParticlePlayer> players;

  ParticlePlayerMulti() = default;
  explicit ParticlePlayerMulti(engine::GameObject* obj) { Setup(obj); }

  // Takes the systems of `obj` and everything below it, in depth-first order.
  void Setup(engine::GameObject* obj);
  // Appends one stopped player per system; players from earlier calls stay.
  void Setup(std::span<engine::ParticleSystem* const> particles);
  void Play(bool ignoreTimeScale);
  void Stop();
  void Term();
  void Update(const engine::Time& time);
};

}  // namespace gamelib
