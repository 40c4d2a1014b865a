/*
 * Runs a round of the card game from start to result. Begin resets the display and starts the
 * board, whose callbacks ask this scene either to finish or to deal again; LateUpdate keeps score
 * and clock current and ends a timed round. DoGameFinish reports and records the round before
 * showing its result, and End stops a pending deal and hides the round's objects for the next
 * Begin. Score, settings and overlay are looked up through InstanceHolder and skipped when absent.
 */
#include "cards/SceneGame.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "cards/SceneGameBoard.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/ui/OverlayUI.h"
#include "library/InstanceHolder.h"
#include "results/HistoryManager.h"
#include "results/RoundResult.h"
#include "results/ScoreManager.h"
#include "shared/GameSharedInfo.h"
#include "shared/IStageManager.h"
#include "sound/GameSound.h"

namespace concent {

using gamelib::InstanceHolder;

namespace {

using engine::SetShown;
using engine::SetText;

constexpr engine::Color kClockWarning = engine::Color::Rgb(255, 164, 0, 1);
constexpr double kFinishBannerSeconds = 1.5;

GameSharedInfo* Info() { return InstanceHolder<GameSharedInfo>::Instance(); }

// Zero outside the timed mode, so callers must check the mode before they compare with it.
float TimeLimit() {
  auto* info = Info();
  return info && info->GameMode == eGameMode::TIME_LIMIT ? info->GameTimeLimitSec() : 0.0f;
}

}  // namespace

eGameMode SceneGame::GameMode() { return Info() ? Info()->GameMode : eGameMode::NONE; }
eGameTime SceneGame::GameTime() { return Info() ? Info()->GameTime : eGameTime::NONE; }

// Asks whichever scene is registered, and answers false when there is none.
bool SceneGame::IsPlaying() {
  auto* scene = InstanceHolder<SceneGame>::Instance();
  return scene && scene->GameState() == eGameState::PLAY;
}

bool SceneGame::IsFinished() {
  auto* scene = InstanceHolder<SceneGame>::Instance();
  return scene && scene->GameState() == eGameState::FINISH;
}

void SceneGame::Awake() { InstanceHolder<SceneGame>::SetInstance(this); }
void SceneGame::OnDestroy() { InstanceHolder<SceneGame>::ClearInstance(this); }

void SceneGame::Start() {
  GameScene::Start();
  SetShown(m_startObj, false);
  SetShown(m_finishObj, false);
}

engine::Routine SceneGame::Begin() {
  BeginRound();
  SetShown(m_startObj, false);
  SetShown(m_finishObj, false);
  if (auto* result = m_result.Get()) result->Hide();
  if (auto* score = InstanceHolder<ScoreManager>::Instance()) score->OnGameStart();
  ResetPlayTime();
  InstallExitQuestion(game::eSceneType::SELECT);
  SubscribePauseButton();
  SubscribePauseKey();
  SetShown(m_effectStartObj, true);
  SetPauseAndBackShown(true);
  StartPlay();
  if (auto* board = m_board.Get()) {
    // Both callbacks are set before the board starts, so it cannot finish unheard. The handle of
    // the next deal is kept for DoGameFinish and End to stop it.
    board->OnGameFinish = [this] { StartRoutine(FinishInPlay()); };
    board->OnNextGame = [this] { m_nextBoard = StartRoutine(NextBoard()); };
    StartRoutine(board->Begin());
  }
  co_return;
}

void SceneGame::LateUpdate() {
  const float limit = TimeLimit();
  // The state test keeps the finish from being started again once the round has left PLAY.
  if (GameMode() == eGameMode::TIME_LIMIT && IsPlaying() && PlayTime() >= limit) StartRoutine(DoGameFinish());
  UpdateScore();
  UpdatePlayTime();
}

void SceneGame::UpdateScore() {
  auto* score = InstanceHolder<ScoreManager>::Instance();
  char text[32];
  // Pads to eight digits: 1234 shows as 00001234, and no score manager as eight zeros.
  std::snprintf(text, sizeof text, "%08d", score ? static_cast<int>(score->DispScore()) : 0);
  if (auto* label = m_scoreCount.Get()) label->text = text;
}

void SceneGame::UpdatePlayTime() {
  AddPlayTime();
  if (GameMode() != eGameMode::TIME_LIMIT) {
    SetText(m_timeCount, FormatClock(PlayTime()));
    return;
  }
  // Held at zero, since the play time can run slightly past the limit before the round ends.
  const double remaining = std::max(0.0, static_cast<double>(TimeLimit()) - static_cast<double>(PlayTime()));
  if (CountDown(remaining))
    if (auto* label = m_timeCount.Get()) label->color = kClockWarning;
  SetText(m_timeCount, FormatClock(remaining));
}

void SceneGame::ResetPlayTime() {
  // White goes first: the update below only ever changes the colour to the warning, so without
  // this a new round would keep the last one's.
  if (auto* label = m_timeCount.Get()) label->color = engine::Color::White();
  UpdatePlayTime();
}

void SceneGame::OnPauseChanged(bool paused) {
  auto* board = m_board.Get();
  if (!board) return;
  if (paused)
    board->PauseOn();
  else
    board->PauseOff();
}

void SceneGame::SetPauseAndBackShown(bool shown) {
  SetPauseButtonShown(shown);
  SetBackButtonShown(shown);
}

void SceneGame::SendScore() {
  if (auto* score = InstanceHolder<ScoreManager>::Instance()) ReportScore(score->TotalScore());
}

void SceneGame::RecordHistory(bool abandoned) {
  auto* info = Info();
  auto* score = InstanceHolder<ScoreManager>::Instance();
  if (!info || !score) return;
  History data = score->RoundHistory();
  // Drops the fraction, 83.9 becoming 83, while `seconds` below gets the full time.
  data.clearTimeSec = static_cast<std::int32_t>(PlayTime());
  auto* result = m_result.Get();
  HistoryManager::Record(HistoryTypeOf(info->GameModeSelect), data,
                         {.game = m_gameKind,
                          .seconds = PlayTime(),
                          .abandoned = abandoned,
                          .done = result && !abandoned ? result->ExpectBest() : nullptr});
}

void SceneGame::ShowResult() {
  auto* result = m_result.Get();
  auto* score = InstanceHolder<ScoreManager>::Instance();
  if (!result || !score) return;
  const History round = score->RoundHistory();
  // The order is that of the rows in BuildRoundEnd.
  result->Show({std::to_string(score->TotalScore()), std::to_string(round.eraseCount), std::to_string(round.maxChain),
                std::to_string(round.missCount), std::to_string(score->ChainBonusScore()),
                std::to_string(score->PanelClearBonusScore()), FormatClock(PlayTime())});
  if (auto* board = m_board.Get()) board->HideCards();
}

engine::Routine SceneGame::DoGameFinish() {
  FinishRound();
  StopRoutine(m_nextBoard);  // no board is dealt after the finish
  // Sent and recorded before the wait, so neither depends on this routine outliving the banner.
  SendScore();
  RecordHistory(false);
  SetShown(m_finishObj, true);
  game::GameSound::PlayFinish();
  co_await engine::Seconds(kFinishBannerSeconds);
  SetShown(m_finishObj, false);
  ShowResult();
  // The footer is the way out of a finished game.
  if (auto* overlay = InstanceHolder<game::OverlayUI>::Instance()) overlay->OpenFotter();
}

engine::Routine SceneGame::DoNextGame() {
  UpdatePlayTime();
  // Play is held and the buttons are hidden across the frame in which unused assets are dropped.
  HoldPlay();
  SetPauseAndBackShown(false);
  co_await engine::NextFrame();
  engine().UnloadUnusedAssets();
  SetPauseAndBackShown(true);
  StartPlay();
}

engine::Routine SceneGame::FinishInPlay() {
  co_await WaitWhilePaused();
  // Checked after the wait, because the round may have ended or been left meanwhile.
  if (GameState() == eGameState::PLAY) co_await DoGameFinish();
}

engine::Routine SceneGame::NextBoard() {
  auto* board = m_board.Get();
  if (!board) co_return;
  co_await WaitWhilePaused();
  if (GameState() != eGameState::PLAY) co_return;
  co_await DoNextGame();
  // The same board object is used again, so the old deal is ended before the next begins.
  co_await board->End();
  co_await board->Begin();
}

engine::Routine SceneGame::End() {
  LeaveRound();
  // Stopped before the board ends, or a waiting deal could begin a new one behind it.
  StopRoutine(m_nextBoard);
  if (auto* board = m_board.Get()) co_await board->End();
  if (auto* stage = InstanceHolder<IStageManager>::Instance()) co_await stage->Final();
  SetShown(m_pauseObj, false);
  SetShown(m_effectStartObj, false);
  SetShown(m_effectFinishObj, false);
  SetShown(m_finishObj, false);
  if (auto* result = m_result.Get()) result->Hide();
  if (auto* overlay = InstanceHolder<game::OverlayUI>::Instance()) overlay->OpenFotter();
}

}  // namespace concent
