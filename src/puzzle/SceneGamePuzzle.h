#pragma once

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "frame/GameScene.h"

namespace engine {
class Button;
class GameObject;
class RawImage;
class Text;
}  // namespace engine

namespace concent {
class RoundResult;
}

namespace slide {

class QuestionViewControllerSlidePazzle;

// The screen in the game slot that hosts the slide puzzle: a fresh board on every entry, the move count and the
// time, the undo button and a peek at the whole picture while its button or V is held, the back button's exit
// question while it is played, and the result with its retry button.
class SceneGamePuzzle : public game::GameScene {
 public:
  // Set by the layout.
  engine::Ref<QuestionViewControllerSlidePazzle> m_puzzle;
  engine::Ref<engine::Text> m_moveCount;
  engine::Ref<engine::Text> m_timeCount;
  engine::Ref<concent::RoundResult> m_result;
  // The undo and peek buttons, shown while the board is played.
  engine::Ref<engine::GameObject> m_playControls;
  engine::Ref<engine::Button> m_peekButton;
  // The whole picture over the board.
  engine::Ref<engine::RawImage> m_peek;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  engine::Routine Begin() override;
  engine::Routine End() override;

 private:
  void ShowMoves(int moves);
  void ShowTime();
  void ShowPeek(const QuestionViewControllerSlidePazzle& puzzle);
  // In play once the board is shuffled.
  void FollowBoard(const QuestionViewControllerSlidePazzle& puzzle);
  void OnCleared();
  // Keeps the round in the play history: its moves and time; a finished one tells the result whether it was a
  // best.
  void RecordHistory(bool abandoned);
  void OnRoundAbandoned() override { RecordHistory(true); }

  bool m_boardUsed = false;
  int m_shownMoves = -1;
  int m_shownSeconds = -1;
};

}  // namespace slide
