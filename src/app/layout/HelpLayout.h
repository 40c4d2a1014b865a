#pragma once

#include <string>

namespace engine {
class GameObject;
struct RectTransform;
}  // namespace engine

namespace app::layout {

// A round "?" button on a game screen that opens the how-to-play panel.
void BuildHelpButton(engine::GameObject& screen, const engine::RectTransform& rect);
// The how-to-play panel, over the screens and the overlay, for the game named as --game names it.
void BuildHowToPlay(engine::GameObject& root, const std::string& game);

}  // namespace app::layout
