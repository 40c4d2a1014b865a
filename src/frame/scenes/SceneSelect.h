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
class GameObject;
}  // namespace engine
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
  // The difficulty and mode cards, and each game's own choices in their place (none for a game without),
  // parallel to m_games; set by the layout.
  std::vector<engine::Ref<engine::GameObject>> m_sharedCards;
  std::vector<engine::Ref<engine::GameObject>> m_setups;
  engine::Ref<concent::UILocalizeText> m_gameNote;
  engine::Ref<engine::Button> m_gameStartButton;
  // Stands in the note's place while the picked game takes a practice set-up.
  engine::Ref<PracticePanel> m_practice;
  static constexpr engine::Color SELECT_COLOR{1.0f, 0.80784315f, 0.0f, 1.0f};

  engine::Routine Begin() override;
  engine::Routine End() override;

  // A selected tab is yellow, the others white; `sound`: the selected one plays the select sound.
  static void StyleTab(ToggleButton& tab, bool sound);

 private:
  void ShowGameNote(std::int32_t tab);
  // The choices the game of `tab` takes: its own, or the difficulty and mode cards.
  void ShowChoices(std::int32_t tab);
  // The game of tab `tab`, or none for a tab outside m_games.
  const concent::GameKind* GameOfTab(std::int32_t tab) const;
  void StartGame();
  void StoreChoice(concent::GameSharedInfo& info) const;

  bool enableSe = false;
};

}  // namespace game
