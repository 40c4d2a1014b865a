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
}

namespace game {

// The mode-select screen: difficulty and game-mode tabs and a start button.
class SceneSelect : public Scene {
 public:
  struct GameModeInfo {
    concent::eGameMode mode;
    concent::eGameTime time;
  };

  TabSelector m_difficulty;
  TabSelector m_gameMode;
  engine::Ref<engine::Button> m_gameStartButton;
  static constexpr engine::Color SELECT_COLOR{1.0f, 0.80784315f, 0.0f, 1.0f};
  static constexpr std::array<GameModeInfo, 4> m_gameModeInfo{{
      {concent::eGameMode::ONE_MATCH, concent::eGameTime::NONE},
      {concent::eGameMode::TIME_LIMIT, concent::eGameTime::MIN_1},
      {concent::eGameMode::TIME_LIMIT, concent::eGameTime::MIN_3},
      {concent::eGameMode::TIME_LIMIT, concent::eGameTime::MIN_5},
  }};

  engine::Routine Begin() override;
  engine::Routine End() override;

 private:
  void StyleTab(ToggleButton& tab);
  void StartGame();
  void StoreChoice(concent::GameSharedInfo& info) const;

  bool enableSe = false;
};

}  // namespace game
