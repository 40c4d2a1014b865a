#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// Plays one clip of the object's animator each time the object is shown, so re-activating it replays it.
class PlayOnEnable : public engine::Component {
 public:
  explicit PlayOnEnable(std::string clip) : clip_(std::move(clip)) {}
  void OnEnable() override;

 private:
  std::string clip_;
};

}  // namespace game
