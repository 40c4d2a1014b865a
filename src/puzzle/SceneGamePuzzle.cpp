/*
 * Runs a puzzle round by polling the board rather than by callbacks. Update copies the board's
 * move count and the play time into labels, then turns two board flags into round states:
 * IsEnableTouch starts play, IsCleared finishes it. Begin resets the round and its labels before a
 * used board is rebuilt, and End leaves the round before waiting for the board's own End. A won
 * and an abandoned round go through the same RecordHistory.
 */
#include "puzzle/SceneGamePuzzle.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "frame/ui/OverlayUI.h"
#include "library/InstanceHolder.h"
#include "puzzle/PuzzleChoice.h"
#include "puzzle/QuestionViewControllerSlidePazzle.h"
#include "results/HistoryManager.h"
#include "results/RoundResult.h"
#include "sound/GameSound.h"

namespace slide {

using gamelib::InstanceHolder;

void SceneGamePuzzle::Awake() { InstanceHolder<SceneGamePuzzle>::SetInstance(this); }
void SceneGamePuzzle::OnDestroy() { InstanceHolder<SceneGamePuzzle>::ClearInstance(this); }

engine::Routine SceneGamePuzzle::Begin() {
  BeginRound();
  // No real count is -1, so ShowMoves(0) below rewrites the label even when the last round also
  // ended at 0.
  m_shownMoves = -1;
  m_shownSeconds = -1;
  ShowMoves(0);
  ShowTime();
  engine::SetShown(m_playControls, true);
  if (auto* result = m_result.Get()) result->Hide();
  InstallExitQuestion(game::eSceneType::TITLE);
  SetBackButtonShown(true);
  // The board builds itself the first time it starts; every later entry sets up a fresh one.
  if (auto* puzzle = m_puzzle.Get(); puzzle && m_boardUsed) co_await puzzle->SetUpBoard();
  m_boardUsed = true;
}

engine::Routine SceneGamePuzzle::End() {
  LeaveRound();
  if (auto* puzzle = m_puzzle.Get()) co_await puzzle->End();
  if (auto* overlay = InstanceHolder<game::OverlayUI>::Instance()) overlay->OpenFotter();
}

void SceneGamePuzzle::Update() {
  auto* puzzle = m_puzzle.Get();
  // Without a board nothing advances, not even the play time.
  if (!puzzle) return;
  AddPlayTime();
  ShowMoves(puzzle->MoveCount());
  ShowTime();
  FollowBoard(*puzzle);
  ShowPeek(*puzzle);
}

void SceneGamePuzzle::FollowBoard(const QuestionViewControllerSlidePazzle& puzzle) {
  // The INIT test keeps touch that is still enabled from starting a round again in a later state.
  if (GameState() == game::eRoundState::INIT && puzzle.IsEnableTouch) StartPlay();
  // IsCleared can stay set after the win, so this counts on FinishRound moving the state to
  // FINISH; in any other state OnCleared would record the round again on the next Update.
  if (puzzle.IsCleared && GameState() != game::eRoundState::FINISH) OnCleared();
}

void SceneGamePuzzle::ShowMoves(int moves) {
  if (moves == m_shownMoves) return;
  m_shownMoves = moves;
  if (auto* label = m_moveCount.Get()) label->text = std::to_string(moves);
}

// Whole seconds, so the label changes once a second.
void SceneGamePuzzle::ShowTime() {
  // The cast drops the fraction: 59.9 still shows as 59.
  const int seconds = static_cast<int>(PlayTime());
  if (seconds == m_shownSeconds) return;
  m_shownSeconds = seconds;
  // "mm:ss" of the result's clock.
  if (auto* label = m_timeCount.Get()) label->text = FormatClock(seconds).substr(0, 5);
}

void SceneGamePuzzle::ShowPeek(const QuestionViewControllerSlidePazzle& puzzle) {
  auto* peek = m_peek.Get();
  if (!peek) return;
  const bool held = (m_peekButton && m_peekButton->Held()) || engine().input().GetKey(engine::Key::V);
  // Update calls FollowBoard first, and a cleared board hides the peek in that same Update even if
  // V is still held.
  const bool shown = held && GameState() == game::eRoundState::PLAY && !puzzle.IsCleared;
  if (shown) peek->texture = puzzle.Picture();
  if (peek->gameObject().ActiveSelf() != shown) peek->gameObject().SetActive(shown);
}

void SceneGamePuzzle::OnCleared() {
  FinishRound();
  RecordHistory(false);
  game::GameSound::PlayFinish();
  if (auto* result = m_result.Get())
    result->Show({std::to_string(m_puzzle ? m_puzzle->MoveCount() : 0), FormatClock(PlayTime())});
  // The play hint and the buttons give their place to the retry button.
  if (auto* hint = m_puzzle ? m_puzzle->m_gameStartEffect.Get() : nullptr) hint->SetActive(false);
  engine::SetShown(m_playControls, false);
  if (auto* overlay = InstanceHolder<game::OverlayUI>::Instance()) overlay->OpenFotter();
}

void SceneGamePuzzle::RecordHistory(bool abandoned) {
  concent::History data;
  data.score = m_puzzle ? m_puzzle->MoveCount() : 0;
  // Cut to whole seconds, 75.8 becoming 75, while .seconds below passes PlayTime on as it is.
  data.clearTimeSec = static_cast<std::int32_t>(PlayTime());
  // An abandoned round leaves .done null, so the result is not asked to expect a best.
  auto* result = m_result.Get();
  concent::HistoryManager::Record(concent::eHistoryType::NORMAL, data,
                                  {.game = m_gameKind,
                                   .seconds = PlayTime(),
                                   .abandoned = abandoned,
                                   .mode = PuzzleChoice::ModeName(m_puzzle ? m_puzzle->Columns() : 0),
                                   .done = result && !abandoned ? result->ExpectBest() : nullptr});
}

}  // namespace slide
