#pragma once

#include <cstdint>

#include "engine/backend/InputEvents.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "frame/Scene.h"
#include "frame/ui/PauseButton.h"
#include "library/ObjectTemplate.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace stg01 {

class Catsle;
class MyShip;

// The shooter's screen in the game slot: a fresh stage on every entry, pause, the exit question, the
// explosion-range switch, and the stage's end with its result and retry.
class SceneGameShooter : public game::Scene {
 public:
  enum class eGameState : std::int32_t { INIT = 0, PLAY = 1, PAUSE = 2, FINISH = 3 };

  // Set by the layout.
  gamelib::ObjectTemplate m_fieldPrefab;  // the stage's field: ship, castle, managers, camera
  engine::Ref<engine::GameObject> m_fieldRoot;
  game::PauseButton m_pauseButton;
  engine::Ref<engine::GameObject> m_pauseObj;
  engine::Ref<engine::Button> m_switchButton;
  engine::Ref<engine::GameObject> m_resultObj;
  engine::Ref<engine::Text> m_resultTitle;
  engine::Ref<engine::Text> m_resultDestroyed;
  engine::Ref<engine::Text> m_resultTime;
  engine::Ref<engine::Button> m_retryButton;

  void Awake() override;
  void Start() override;
  void Update() override;
  engine::Routine Begin() override;
  engine::Routine End() override;

  void OnPauseButton() { SwitchPause(); }
  void SwitchPause();
  // Cycles the range of the ship's explosions: sphere, horizontal bar, vertical bar.
  void UICommandSwitch();

  eGameState GameState() const { return m_gameState; }
  float PlayTime() const { return m_playTime; }
  engine::GameObject* Field() const { return m_field.Get(); }

 private:
  void BuildField();
  void SubscribeControls();
  void OnKey(engine::Key key);
  void PauseOn();
  void PauseOff();
  void Freeze(bool frozen);
  void SetPauseAndBackShown(bool shown);
  void ExitQuestion();
  void Finish(bool cleared);
  void ShowResult(bool cleared);
  engine::Routine OpenFotterLater();

  engine::Ref<engine::GameObject> m_field;
  eGameState m_gameState = eGameState::INIT;
  float m_playTime = 0;
  bool m_castleFallen = false;
};

}  // namespace stg01
