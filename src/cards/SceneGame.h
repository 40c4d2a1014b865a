#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "frame/GameScene.h"
#include "shared/GameEnums.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace concent {

class RoundResult;
class SceneGameBoard;

// The card game's screen: the play clock, pause, the exit question, the score display and the finish.
class SceneGame : public game::GameScene {
 public:
  using eGameState = game::eRoundState;

  // Set by the layout.
  engine::Ref<engine::GameObject> m_startObj;
  engine::Ref<engine::GameObject> m_finishObj;
  engine::Ref<engine::Text> m_timeCount;
  engine::Ref<engine::Text> m_scoreCount;
  engine::Ref<engine::GameObject> m_effectStartObj;
  engine::Ref<engine::GameObject> m_effectFinishObj;
  engine::Ref<SceneGameBoard> m_board;
  engine::Ref<RoundResult> m_result;

  static eGameMode GameMode();
  static eGameTime GameTime();
  static bool IsPlaying();
  // The game is over (or being left): nothing more scores.
  static bool IsFinished();

  void Awake() override;
  void OnDestroy() override;
  void Start() override;
  void LateUpdate() override;

  engine::Routine Begin() override;
  engine::Routine End() override;
  engine::Routine DoGameFinish();
  engine::Routine DoNextGame();
  void SendScore();
  void UpdateScore();
  void UpdatePlayTime();
  // The clock of the fresh round BeginRound started: white, at its start.
  void ResetPlayTime();

 protected:
  void OnPauseChanged(bool paused) override;
  void OnRoundAbandoned() override { RecordHistory(true); }

 private:
  void SetPauseAndBackShown(bool shown);
  // Keeps the round in the play history of its difficulty and mode; a finished one tells the result whether it
  // was a best.
  void RecordHistory(bool abandoned);
  // The finished round's numbers in place of the board.
  void ShowResult();
  // A cleared board: hold, then the next board is dealt.
  engine::Routine NextBoard();
  // A board cleared in one-match mode: the finish, once the player has resumed a pause.
  engine::Routine FinishInPlay();

  engine::RoutineHandle m_nextBoard;
};

}  // namespace concent
