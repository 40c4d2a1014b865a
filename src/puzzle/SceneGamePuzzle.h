#pragma once

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "frame/GameScene.h"

namespace engine {
class Text;
}  // namespace engine

namespace concent {
class RoundResult;
}

namespace slide {

class QuestionViewControllerSlidePazzle;

// The screen in the game slot that hosts the slide puzzle: a fresh board on every entry, the move count,
// the back button's exit question while it is played, and the result with its retry button.
class SceneGamePuzzle : public game::GameScene {
 public:
  // Set by the layout.
  engine::Ref<QuestionViewControllerSlidePazzle> m_puzzle;
  engine::Ref<engine::Text> m_moveCount;
  engine::Ref<concent::RoundResult> m_result;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  engine::Routine Begin() override;
  engine::Routine End() override;

 private:
  void ShowMoves(int moves);
  // In play once the board is shuffled.
  void FollowBoard(const QuestionViewControllerSlidePazzle& puzzle);
  void OnCleared();
  // Keeps the round in the play history: its moves and time; a finished one tells the result whether it was a
  // best.
  void RecordHistory(bool abandoned);
  void OnRoundAbandoned() override { RecordHistory(true); }

  bool m_boardUsed = false;
  int m_shownMoves = -1;
};

}  // namespace slide
