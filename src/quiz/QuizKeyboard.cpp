#include "quiz/QuizKeyboard.h"

#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "frame/ui/PressAsTap.h"
#include "quiz/SceneGameNumbrook.h"

namespace numbrook {

namespace {

void Press(const engine::Ref<engine::Button>& button) {
  if (auto* b = button.Get()) game::PressAsTap(*b);
}

}  // namespace

void QuizKeyboard::OnEnable() {
  keys_ = engine().input().KeyPressed().Subscribe([this](const engine::Key& key) { OnKey(key); });
}

void QuizKeyboard::OnKey(engine::Key key) {
  switch (key) {
    case engine::Key::Plus:
      Press(scene_.m_buttonPlus);
      break;
    case engine::Key::Minus:
      Press(scene_.m_buttonMinus);
      break;
    case engine::Key::Multiply:
      Press(scene_.m_buttonMul);
      break;
    case engine::Key::Divide:
      Press(scene_.m_buttonDiv);
      break;
    case engine::Key::P:
      TogglePause();
      break;
    default:
      break;
  }
}

// Pauses only a round the player can reach, and resumes as the pause overlay's button would.
void QuizKeyboard::TogglePause() {
  if (scene_.GameState() == EGameState::PAUSE) {
    Press(resumeButton);
  } else if (scene_.GameState() == EGameState::PLAY && OperatorReachable()) {
    scene_.OnPauseButton();
  }
}

// A practice round may hide some of the buttons; any one the player can tap will do.
bool QuizKeyboard::OperatorReachable() const {
  for (const auto& ref : {scene_.m_buttonPlus, scene_.m_buttonMinus, scene_.m_buttonMul, scene_.m_buttonDiv})
    if (auto* button = ref.Get(); button && game::TapReaches(*button)) return true;
  return false;
}

}  // namespace numbrook
