#pragma once

#include "engine/core/Ref.h"
#include "frame/Scene.h"
#include "frame/SceneType.h"

namespace engine {
class Button;
}

namespace app::layout {

// Stands in a scene slot until that screen is built: a title and a button to the next screen.
class PlaceholderScreen : public game::Scene {
 public:
  engine::Ref<engine::Button> nextButton;
  game::eSceneType next = game::eSceneType::TITLE;

  engine::Routine Begin() override;
};

}  // namespace app::layout
