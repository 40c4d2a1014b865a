#pragma once

#include "engine/core/Ref.h"
#include "engine/routines/RoutineHandle.h"
#include "frame/Scene.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

// The first screen: a blinking start label over a tap area that starts the game, and a privacy button.
class SceneTitle : public Scene {
 public:
  engine::Ref<engine::Button> m_tapToStart;
  engine::Ref<engine::GameObject> m_tapToStartLabel;
  engine::Ref<engine::Button> m_privacyPolicyButton;

  void Awake() override;
  engine::Routine Begin() override;
  engine::Routine End() override;

  void StopTitleAnim();
  engine::Routine DoTapToStart();
  engine::Routine DoTransition();

 private:
  void SubscribeButtons();
  void SetControlsLive(bool live);
  // The desktop's back key on the first screen: asks whether to quit the program.
  void AskToQuit();
  engine::Routine StartGame();
  void ShowLabel(bool shown);

  bool m_canTitleTransition = true;
  engine::RoutineHandle m_titleAnimCo;
  // Run-wide: the games service is chosen on the first visit only.
  static inline bool m_firstLogin = true;
};

}  // namespace game
