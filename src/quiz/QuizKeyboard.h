#pragma once

#include "engine/backend/InputEvents.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/streams/Subscription.h"

namespace engine {
class Button;
}

namespace numbrook {

class SceneGameNumbrook;

// Desktop keys for the quiz while its screen is shown: + - * / press the operator buttons (so taps and keys
// take the same path), P toggles the pause overlay during a round. Escape is the overlay's back button.
class QuizKeyboard : public engine::Component {
 public:
  explicit QuizKeyboard(SceneGameNumbrook& scene) : scene_(scene) {}

  // The pause overlay's resume control, set by the layout.
  engine::Ref<engine::Button> resumeButton;

  void OnEnable() override;
  void OnDisable() override { keys_.Dispose(); }

 private:
  void OnKey(engine::Key key);
  void TogglePause();
  bool OperatorReachable() const;

  SceneGameNumbrook& scene_;
  engine::Subscription keys_;
};

}  // namespace numbrook
