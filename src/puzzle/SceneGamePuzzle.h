#pragma once

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "frame/GameScene.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace slide {

class QuestionViewControllerSlidePazzle;

// The screen in the game slot that hosts the slide puzzle: a fresh board on every entry, the move count,
// the back button's exit question while it is played, and the clear banner with a retry button.
class SceneGamePuzzle : public game::GameScene {
 public:
  // Set by the layout.
  engine::Ref<QuestionViewControllerSlidePazzle> m_puzzle;
  engine::Ref<engine::Text> m_moveCount;
  engine::Ref<engine::GameObject> m_clearObj;
  engine::Ref<engine::Button> m_retryButton;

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
  // Keeps the round in the play history: its moves and time.
  void RecordHistory(bool abandoned);
  void OnRoundAbandoned() override { RecordHistory(true); }

  bool m_boardUsed = false;
  int m_shownMoves = -1;
};

}  // namespace slide
