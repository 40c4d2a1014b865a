#pragma once

#include "engine/core/Ref.h"
#include "frame/Scene.h"
#include "frame/SceneType.h"

namespace engine {
class Button;
}

namespace app::layout {

// Stands in a scene slot until that screen is built: a title and a button to the next screen, and
// optionally a back button that asks before leaving for the title.
class PlaceholderScreen : public game::Scene {
 public:
  engine::Ref<engine::Button> nextButton;
  engine::Ref<engine::Button> backButton;
  game::eSceneType next = game::eSceneType::TITLE;

  engine::Routine Begin() override;

 private:
  static void AskToExit();
};

}  // namespace app::layout
