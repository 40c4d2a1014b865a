#include "quiz/QuizKeyboard.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "quiz/SceneGameNumbrook.h"

namespace numbrook {

namespace {

void Press(const engine::Ref<engine::Button>& button, bool paused) {
  if (auto* b = button.Get(); b && !paused) b->Click();
}

}  // namespace

void QuizKeyboard::OnEnable() {
  keys_ = engine().input().KeyPressed().Subscribe([this](const engine::Key& key) { OnKey(key); });
}

void QuizKeyboard::OnKey(engine::Key key) {
  // The pause overlay takes every tap; the operator keys stand still with it.
  const bool paused = scene_.GameState() == EGameState::PAUSE;
  switch (key) {
    case engine::Key::Plus:
      Press(scene_.m_buttonPlus, paused);
      break;
    case engine::Key::Minus:
      Press(scene_.m_buttonMinus, paused);
      break;
    case engine::Key::Multiply:
      Press(scene_.m_buttonMul, paused);
      break;
    case engine::Key::Divide:
      Press(scene_.m_buttonDiv, paused);
      break;
    case engine::Key::P:
      if (paused || scene_.GameState() == EGameState::PLAY) scene_.OnPauseButton();
      break;
    default:
      break;
  }
}

}  // namespace numbrook
