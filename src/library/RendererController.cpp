/*
 * Turns draw calls into visibility events. Update clears a flag, OnWillDraw sets it, and a routine
 * compares it with the stored state at each end of frame.
 */
#include "library/RendererController.h"

#include "engine/render/Camera.h"

namespace gamelib {

void RendererController::OnEnable() {
  if (!_stateChekcer) _stateChekcer = StartRoutine(CheckState());
}

void RendererController::OnDisable() {
  StopRoutine(_stateChekcer);
  // An empty handle lets the next OnEnable start the routine again.
  _stateChekcer = {};
}

// Cleared before the cameras' turns, so only this frame's drawing counts.
void RendererController::Update() { _isVisible = false; }

void RendererController::OnWillDraw(const engine::Camera& camera) {
  if (camera.Name() != "SceneCamera") _isVisible = true;
}

engine::Routine RendererController::CheckState() {
  for (;;) {
    co_await engine::EndOfFrame();
    Compare();
  }
}

// Callbacks run only on a change, after _state already holds the new value.
void RendererController::Compare() {
  if (_state == State::Visible && !_isVisible) {
    _state = State::Invisible;
    if (OnInVisible) OnInVisible(this);
  } else if (_state == State::Invisible && _isVisible) {
    _state = State::Visible;
    if (OnVisible) OnVisible(this);
  }
}

}  // namespace gamelib
