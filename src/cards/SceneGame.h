#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/streams/SubscriptionCollection.h"
#include "frame/Scene.h"
#include "frame/ui/PauseButton.h"
#include "shared/GameEnums.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace concent {

class SceneGameBoard;

// The card game's screen: the play clock, pause, the exit question, the score display and the finish.
class SceneGame : public game::Scene {
 public:
  enum class eGameState : std::int32_t { INIT = 0, PLAY = 1, PAUSE = 2, FINISH = 3 };

  // Set by the layout.
  engine::Ref<engine::GameObject> m_startObj;
  engine::Ref<engine::GameObject> m_finishObj;
  engine::Ref<engine::GameObject> m_pauseObj;
  game::PauseButton m_pauseButton;
  engine::Ref<engine::Text> m_timeCount;
  engine::Ref<engine::Text> m_scoreCount;
  engine::Ref<engine::GameObject> m_effectStartObj;
  engine::Ref<engine::GameObject> m_effectFinishObj;
  engine::Ref<SceneGameBoard> m_board;

  static eGameMode GameMode();
  static eGameTime GameTime();
  static bool IsPlaying();

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

  engine::Routine Begin() override;
  engine::Routine End() override;
  engine::Routine DoGameFinish();
  engine::Routine DoNextGame();
  void OnPauseButton() { SwitchPause(); }
  void SwitchPause();
  void PauseOn();
  void PauseOff();
  void UpdatePauseButtonView();
  void SendScore();
  void UpdateScore();
  void UpdatePlayTime();
  void ResetPlayTime();
  void UpdatePlayTimeAndChangeState(eGameState nextState);
  void OnApplicationPause(bool pause);

  // Read by tests and the automation checks.
  eGameState GameState() const { return m_gameState; }
  float PlayTime() const { return m_playTime; }

 private:
  void SubscribePauseButton();
  void SetPauseAndBackShown(bool shown);
  void ShowClock(double seconds);
  void ExitQuestion();
  // A cleared board: hold, then the next board is dealt.
  engine::Routine NextBoard();

  std::unique_ptr<engine::SubscriptionCollection> m_disposer;
  std::int32_t m_timeSkipFrame = 0;
  eGameState m_gameState = eGameState::INIT;
  float m_playTime = 0.0f;
  std::int32_t m_prevTime = 0;
};

}  // namespace concent
