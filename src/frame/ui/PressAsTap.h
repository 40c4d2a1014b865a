#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Button;
class Component;
enum class Key;
}  // namespace engine

namespace game {

// Whether a tap on the button's centre would reach it: shown, and nothing (a dialog, the pause overlay, the
// touch blocker) over it.
bool TapReaches(engine::Button& button);
// Presses a button for the keyboard only where a tap would reach it, so what stops the tap stops the key.
void PressAsTap(engine::Button& button);
// While `owner` lives, `key` presses `button` as a tap would (a result's R for RETRY).
void PressOnKey(engine::Component& owner, const engine::Ref<engine::Button>& button, engine::Key key);

}  // namespace game
