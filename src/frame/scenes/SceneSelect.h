#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "frame/Scene.h"
#include "frame/ui/TabSelector.h"
#include "shared/GameEnums.h"

namespace engine {
class Button;
}
namespace concent {
class GameSharedInfo;
class UILocalizeText;
}  // namespace concent

namespace game {

// The mode-select screen: game, difficulty and game-mode tabs, a line saying which of these choices the picked
// game uses, and a start button.
class SceneSelect : public Scene {
 public:
  TabSelector m_difficulty;
  TabSelector m_gameMode;
  TabSelector m_game;  // in eGameKind order
  engine::Ref<concent::UILocalizeText> m_gameNote;
  engine::Ref<engine::Button> m_gameStartButton;
  static constexpr engine::Color SELECT_COLOR{1.0f, 0.80784315f, 0.0f, 1.0f};
  // The note for each game tab: which of the choices that game uses.
  static constexpr std::array<const char*, 4> m_gameNoteKeys{"SELECT_GAME_NOTE_QUIZ", "SELECT_GAME_NOTE_CARDS",
                                                             "SELECT_GAME_NOTE_PUZZLE", "SELECT_GAME_NOTE_SHOOTER"};

  engine::Routine Begin() override;
  engine::Routine End() override;

 private:
  void StyleTab(ToggleButton& tab);
  void ShowGameNote(std::int32_t game);
  void StartGame();
  void StoreChoice(concent::GameSharedInfo& info) const;

  bool enableSe = false;
};

}  // namespace game
