#include "cards/SceneGame.h"

#include <cmath>
#include <cstdio>

#include "cards/SceneGameBoard.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/SceneManager.h"
#include "frame/ui/Dialog.h"
#include "frame/ui/OverlayUI.h"
#include "library/InstanceHolder.h"
#include "results/ScoreManager.h"
#include "services/GameSocial.h"
#include "shared/GameSharedInfo.h"
#include "sound/GameSound.h"
#include "text/TextDatabase.h"

namespace concent {

using gamelib::InstanceHolder;

namespace {

using engine::SetShown;

constexpr engine::Color kClockWarning = engine::Color::Rgb(255, 164, 0, 1);
constexpr double kWarningSeconds = 10.0;
constexpr double kFinishBannerSeconds = 1.5;
constexpr int kPauseClickGapFrames = 20;

GameSharedInfo* Info() { return InstanceHolder<GameSharedInfo>::Instance(); }

float TimeLimit() {
  auto* info = Info();
  return info && info->GameMode == eGameMode::TIME_LIMIT ? info->GameTimeLimitSec() : 0.0f;
}

}  // namespace

eGameMode SceneGame::GameMode() { return Info() ? Info()->GameMode : eGameMode::NONE; }
eGameTime SceneGame::GameTime() { return Info() ? Info()->GameTime : eGameTime::NONE; }

bool SceneGame::IsPlaying() {
  auto* scene = InstanceHolder<SceneGame>::Instance();
  return scene && scene->m_gameState == eGameState::PLAY;
}

void SceneGame::Awake() { InstanceHolder<SceneGame>::SetInstance(this); }

void SceneGame::Start() {
  SetShown(m_startObj, false);
  SetShown(m_finishObj, false);
  engine()
      .services()
      .BackgroundChanged()
      .Subscribe([this](const bool& background) { OnApplicationPause(background); })
      .AddTo(Owned());
}

engine::Routine SceneGame::Begin() {
  m_gameState = eGameState::INIT;
  m_timeSkipFrame = 0;
  SetShown(m_startObj, false);
  SetShown(m_finishObj, false);
  m_disposer = std::make_unique<engine::SubscriptionCollection>();
  if (auto* score = InstanceHolder<ScoreManager>::Instance()) score->OnGameStart();
  ResetPlayTime();
  auto* overlay = InstanceHolder<game::OverlayUI>::Instance();
  if (overlay) {
    overlay->CloseFotter();
    overlay->SetBackButtonVisible(false);
    overlay->BackButtonAction = [this] { ExitQuestion(); };
  }
  SetPauseAndBackShown(false);
  SubscribePauseButton();
  SetShown(m_pauseObj, false);
  m_timeSkipFrame = 0;
  SetShown(m_pauseButton.on, true);
  SetShown(m_pauseButton.off, false);
  game::GameSound::PlayStart();
  SetShown(m_effectStartObj, true);
  SetPauseAndBackShown(true);
  m_gameState = eGameState::PLAY;
  if (auto* board = m_board.Get()) {
    board->OnGameFinish = [this] { StartRoutine(DoGameFinish()); };
    board->OnNextGame = [this] { StartRoutine(NextBoard()); };
    StartRoutine(board->Begin());
  }
  co_return;
}

void SceneGame::SubscribePauseButton() {
  auto* button = m_pauseButton.button.Get();
  if (!button) return;
  button->OnClickAsObservable()
      .ThrottleFirstFrames(kPauseClickGapFrames)
      .Subscribe([this](const engine::Unit&) {
        game::GameSound::PlayOK();
        SwitchPause();
      })
      .AddTo(*m_disposer);
}

void SceneGame::LateUpdate() {
  const float limit = TimeLimit();
  if (GameMode() == eGameMode::TIME_LIMIT && IsPlaying() && m_playTime >= limit) StartRoutine(DoGameFinish());
  UpdateScore();
  UpdatePlayTime();
}

void SceneGame::UpdateScore() {
  auto* score = InstanceHolder<ScoreManager>::Instance();
  char text[32];
  std::snprintf(text, sizeof text, "%08d", score ? static_cast<int>(score->DispScore()) : 0);
  if (auto* label = m_scoreCount.Get()) label->text = text;
}

void SceneGame::UpdatePlayTime() {
  if (m_timeSkipFrame == 0 && m_gameState == eGameState::PLAY)
    m_playTime += static_cast<float>(engine().time().deltaTime);
  if (m_timeSkipFrame > 0) m_timeSkipFrame -= 1;
  if (GameMode() != eGameMode::TIME_LIMIT) {
    ShowClock(m_playTime);
    return;
  }
  const double remaining = std::max(0.0, static_cast<double>(TimeLimit()) - static_cast<double>(m_playTime));
  if (remaining <= kWarningSeconds) {
    if (auto* label = m_timeCount.Get()) label->color = kClockWarning;
    const auto whole = static_cast<std::int32_t>(remaining);
    if (whole != m_prevTime) {
      game::GameSound::PlayCoutDown();
      m_prevTime = whole;
    }
  }
  ShowClock(remaining);
}

void SceneGame::ShowClock(double seconds) {
  const auto ms = static_cast<long>(std::lround(seconds * 1000.0));
  char text[32];
  std::snprintf(text, sizeof text, "%02ld:%02ld:%03ld", ms / 60000, ms / 1000 % 60, ms % 1000);
  if (auto* label = m_timeCount.Get()) label->text = text;
}

void SceneGame::ResetPlayTime() {
  m_playTime = 0.0f;
  if (auto* label = m_timeCount.Get()) label->color = engine::Color::White();
  UpdatePlayTime();
}

void SceneGame::UpdatePlayTimeAndChangeState(eGameState nextState) {
  UpdatePlayTime();
  m_gameState = nextState;
}

void SceneGame::PauseOn() {
  m_gameState = eGameState::PAUSE;
  SetShown(m_pauseObj, true);
  if (auto* board = m_board.Get()) board->PauseOn();
  UpdatePauseButtonView();
}

void SceneGame::PauseOff() {
  SetShown(m_pauseObj, false);
  if (auto* board = m_board.Get()) board->PauseOff();
  m_timeSkipFrame = 1;  // the first clock update after the pause adds no time
  m_gameState = eGameState::PLAY;
  UpdatePauseButtonView();
}

void SceneGame::SwitchPause() {
  if (m_gameState == eGameState::PAUSE)
    PauseOff();
  else
    PauseOn();
}

void SceneGame::UpdatePauseButtonView() {
  m_pauseButton.ShowState(m_gameState == eGameState::PAUSE);
}

void SceneGame::OnApplicationPause(bool pause) {
  if (pause && IsPlaying()) PauseOn();
}

void SceneGame::SetPauseAndBackShown(bool shown) {
  if (auto* button = m_pauseButton.button.Get()) button->gameObject().SetActive(shown);
  if (auto* overlay = InstanceHolder<game::OverlayUI>::Instance()) overlay->SetBackButtonVisible(shown);
}

void SceneGame::ExitQuestion() {
  if (IsPlaying()) PauseOn();
  auto* dialog = InstanceHolder<game::Dialog>::Instance();
  if (!dialog) return;
  auto* texts = InstanceHolder<TextDatabase>::Instance();
  dialog->Open(game::Dialog::Type::YESNO, texts ? texts->GetText("GAME_EXIT") : std::string());
  dialog->ActionYES = [] {
    if (auto* manager = InstanceHolder<game::SceneManager>::Instance()) manager->ChangeScene(game::eSceneType::SELECT);
  };
  dialog->ActionNO = [this] {
    if (m_gameState == eGameState::PAUSE) PauseOff();
  };
}

void SceneGame::SendScore() {
  auto* info = Info();
  auto* score = InstanceHolder<ScoreManager>::Instance();
  if (info && score) game::GameSocial::SendScore(info->GameModeSelect, info->Difficulty, score->TotalScore());
}

engine::Routine SceneGame::DoGameFinish() {
  m_gameState = eGameState::FINISH;
  SetPauseAndBackShown(false);
  SendScore();
  SetShown(m_finishObj, true);
  game::GameSound::PlayFinish();
  co_await engine::Seconds(kFinishBannerSeconds);
  // The footer is the way out of a finished game.
  if (auto* overlay = InstanceHolder<game::OverlayUI>::Instance()) overlay->OpenFotter();
}

engine::Routine SceneGame::DoNextGame() {
  UpdatePlayTimeAndChangeState(eGameState::FINISH);
  SetPauseAndBackShown(false);
  co_await engine::NextFrame();
  engine().UnloadUnusedAssets();
  SetPauseAndBackShown(true);
  m_gameState = eGameState::PLAY;
}

engine::Routine SceneGame::NextBoard() {
  auto* board = m_board.Get();
  if (!board) co_return;
  co_await DoNextGame();
  co_await board->End();
  co_await board->Begin();
}

engine::Routine SceneGame::End() {
  m_gameState = eGameState::FINISH;
  if (auto* button = m_pauseButton.button.Get()) button->gameObject().SetActive(false);
  if (m_disposer) m_disposer->Dispose();
  if (auto* board = m_board.Get()) co_await board->End();
  SetShown(m_pauseObj, false);
  SetShown(m_effectStartObj, false);
  SetShown(m_effectFinishObj, false);
  SetShown(m_finishObj, false);
  if (auto* overlay = InstanceHolder<game::OverlayUI>::Instance()) overlay->OpenFotter();
}

}  // namespace concent
