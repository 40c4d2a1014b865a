#pragma once

#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "frame/Scene.h"
#include "frame/ui/TabSelector.h"
#include "shared/GameEnums.h"
#include "shared/GameKind.h"

namespace engine {
class Button;
}
namespace concent {
class GameSharedInfo;
class UILocalizeText;
}  // namespace concent

namespace game {

class PracticePanel;

// The mode-select screen: game, difficulty and game-mode tabs, a line saying which of these choices the picked
// game uses, and a start button.
class SceneSelect : public Scene {
 public:
  TabSelector m_difficulty;
  TabSelector m_gameMode;
  TabSelector m_game;
  // The game of each of m_game's tabs, in tab order; set by the layout.
  std::vector<const concent::GameKind*> m_games;
  engine::Ref<concent::UILocalizeText> m_gameNote;
  engine::Ref<engine::Button> m_gameStartButton;
  // Stands in the note's place while the picked game takes a practice set-up.
  engine::Ref<PracticePanel> m_practice;
  static constexpr engine::Color SELECT_COLOR{1.0f, 0.80784315f, 0.0f, 1.0f};

  engine::Routine Begin() override;
  engine::Routine End() override;

  // Tints a tab as selected or not; `withSound`: a tab turned on plays the select effect.
  static void StyleTab(ToggleButton& tab, bool withSound);

 private:
  void ShowGameNote(std::int32_t tab);
  // The game of tab `tab`, or none for a tab outside m_games.
  const concent::GameKind* GameOfTab(std::int32_t tab) const;
  void StartGame();
  void StoreChoice(concent::GameSharedInfo& info) const;

  bool enableSe = false;
};

}  // namespace game
