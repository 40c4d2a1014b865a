#pragma once

#include <string>

namespace engine {
class GameObject;
struct RectTransform;
}  // namespace engine

namespace game {

// A round "?" button on a game screen that opens the how-to-play panel.
void BuildHelpButton(engine::GameObject& screen, const engine::RectTransform& rect);
// The how-to-play panel, over the screens and the overlay, showing the text `textKey` until the game changes.
void BuildHowToPlay(engine::GameObject& root, const std::string& textKey);

}  // namespace game
