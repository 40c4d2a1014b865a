#pragma once

namespace engine {
class Button;
}

namespace game {

// Whether a tap on the button's centre would reach it: shown, and nothing (a dialog, the pause overlay, the
// touch blocker) over it.
bool TapReaches(engine::Button& button);
// Presses a button for the keyboard only where a tap would reach it, so what stops the tap stops the key.
void PressAsTap(engine::Button& button);

}  // namespace game
