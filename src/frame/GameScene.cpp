/*
 * Carries a round through INIT, PLAY, PAUSE and FINISH and counts its play time. The state steers
 * the rest: PauseOn acts only in PLAY, PauseOff only in PAUSE, and AddPlayTime adds time only in
 * PLAY. The pause button, the P key, the background, a pad change and the exit question all go
 * through PauseOn and PauseOff, which also switch the cover and call OnPauseChanged. BeginRound
 * must run before the pause subscriptions are made, since it creates the m_disposer they are added
 * to; LeaveRound disposes of it.
 */
#include "frame/GameScene.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frame/RoundRecorder.h"
#include "frame/SceneManager.h"
#include "frame/ui/Dialog.h"
#include "frame/ui/OverlayUI.h"
#include "frame/ui/PressAsTap.h"
#include "library/InstanceHolder.h"
#include "services/GameSocial.h"
#include "shared/GameSharedInfo.h"
#include "sound/GameSound.h"
#include "text/TextDatabase.h"

namespace game {

using gamelib::InstanceHolder;

namespace {

constexpr double kWarningSeconds = 10.0;
constexpr int kPauseClickGapFrames = 20;

}  // namespace

void GameScene::Start() {
  // Both subscriptions belong to the screen and not to m_disposer, so they go on working from one
  // round to the next.
  engine()
      .services()
      .BackgroundChanged()
      .Subscribe([this](const bool& background) { OnApplicationPause(background); })
      .AddTo(Owned());
  engine().input().pad().Plugged().Subscribe([this](const bool&) { OnPadPlugged(); }).AddTo(Owned());
}

void GameScene::BeginRound() {
  m_gameState = eRoundState::INIT;
  m_pausedByBackground = false;
  m_timeSkipFrame = 0;
  m_playTime = 0.0f;
  m_beganFrame = engine().FrameCount();
  m_firstStepCounted = false;
  // The recorder stores the random generator's state here, so a random draw made before BeginRound
  // is not part of the recording. Empty unless a replay is starting.
  m_firstStepCounts = RoundRecorder::RoundBegins(*this);
  m_disposer = std::make_unique<engine::SubscriptionCollection>();
  // Nothing of the last round's pause carries over: one left while paused left its button showing "resume".
  engine::SetShown(m_pauseObj, false);
  UpdatePauseButtonView();
  SetPauseButtonShown(false);
  GameSound::PlayStart();
}

void GameScene::StartPlay() { m_gameState = eRoundState::PLAY; }

// FINISH stops the clock and refuses a pause, yet hides nothing, unlike FinishRound.
void GameScene::HoldPlay() { m_gameState = eRoundState::FINISH; }

void GameScene::InstallExitQuestion(eSceneType exitTo) {
  auto* overlay = InstanceHolder<OverlayUI>::Instance();
  if (!overlay) return;
  overlay->CloseFotter();
  overlay->SetBackButtonVisible(false);
  overlay->BackButtonAction = [this, exitTo] { ExitQuestion(exitTo); };
}

void GameScene::ExitQuestion(eSceneType exitTo) {
  // The clock stands still while the question is open. NO resumes any paused round, also one
  // paused before the question.
  if (m_gameState == eRoundState::PLAY) PauseOn();
  auto* dialog = InstanceHolder<Dialog>::Required();
  if (!dialog) return;
  auto* texts = InstanceHolder<concent::TextDatabase>::Instance();
  // Kept for the YES action, so that the answer matches the question that was shown.
  const bool endsRound = EndsAtExitQuestion();
  dialog->Open(Dialog::Type::YESNO, texts ? texts->GetText(endsRound ? "GAME_END_ROUND" : "GAME_EXIT") : std::string());
  dialog->ActionYES = [this, exitTo, endsRound] {
    // Read when YES is pressed, not when the question opens: a round that has finished meanwhile
    // just changes the scene, with no call to OnRoundAbandoned.
    const bool inPlay = m_gameState == eRoundState::PLAY || m_gameState == eRoundState::PAUSE;
    if (endsRound && inPlay) {
      // Back to PLAY first, so that the hook ends a round in play; this does nothing if the round
      // was not paused.
      PauseOff();
      OnRoundEndedAtExitQuestion();
      return;
    }
    if (inPlay) OnRoundAbandoned();
    if (auto* manager = InstanceHolder<SceneManager>::Required()) manager->ChangeScene(exitTo);
  };
  dialog->ActionNO = [this] {
    if (m_gameState == eRoundState::PAUSE) PauseOff();
  };
}

void GameScene::SubscribePauseButton() {
  auto* button = m_pauseButton.button.Get();
  if (!button) return;
  button->OnClickAsObservable()
      .ThrottleFirstFrames(engine(), kPauseClickGapFrames)
      .Subscribe([this](const engine::Unit&) {
        GameSound::PlayOK();
        SwitchPause();
      })
      .AddTo(*m_disposer);
}

void GameScene::SubscribePauseKey() {
  engine()
      .input()
      .KeyPressed()
      .Subscribe([this](const engine::Key& key) {
        if (key != engine::Key::P) return;
        engine::GameObject* cover = m_pauseObj.Get();
        // With no cover to search, a paused round falls back to the pause button, whose click
        // resumes it through SwitchPause.
        engine::Button* target = m_gameState == eRoundState::PAUSE && cover
                                     ? cover->GetComponentInChildren<engine::Button>()
                                     : m_pauseButton.button.Get();
        if (target) PressAsTap(*target);
      })
      .AddTo(*m_disposer);
}

void GameScene::SetPauseButtonShown(bool shown) {
  if (auto* button = m_pauseButton.button.Get()) button->gameObject().SetActive(shown);
}

void GameScene::SetBackButtonShown(bool shown) {
  if (auto* overlay = InstanceHolder<OverlayUI>::Instance()) overlay->SetBackButtonVisible(shown);
}

void GameScene::FinishRound() {
  m_gameState = eRoundState::FINISH;
  SetPauseButtonShown(false);
  SetBackButtonShown(false);
  // An exit question still open goes away without its NO action.
  auto* dialog = InstanceHolder<Dialog>::Instance();
  if (dialog && dialog->window && dialog->window->gameObject().ActiveSelf()) dialog->Close();
}

void GameScene::LeaveRound() {
  m_gameState = eRoundState::FINISH;
  SetPauseButtonShown(false);
  // Null if no round has begun on this screen.
  if (m_disposer) m_disposer->Dispose();
}

void GameScene::PauseOn() {
  // Also keeps OnPauseChanged from being called twice for one pause.
  if (m_gameState != eRoundState::PLAY) return;
  m_gameState = eRoundState::PAUSE;
  engine::SetShown(m_pauseObj, true);
  OnPauseChanged(true);
  UpdatePauseButtonView();
}

void GameScene::PauseOff() {
  if (m_gameState != eRoundState::PAUSE) return;
  engine::SetShown(m_pauseObj, false);
  // GameState() still reads PAUSE inside this call, while in PauseOn the state has changed before
  // the hook runs.
  OnPauseChanged(false);
  m_timeSkipFrame = 1;  // the first clock update after the pause adds no time
  m_gameState = eRoundState::PLAY;
  UpdatePauseButtonView();
}

void GameScene::SwitchPause() {
  if (m_gameState == eRoundState::PAUSE)
    PauseOff();
  else
    PauseOn();
}

void GameScene::SwitchPauseByKey() {
  const auto& control = m_gameState == eRoundState::PAUSE ? m_pauseButton.resume : m_pauseButton.button;
  if (auto* button = control.Get(); button && TapReaches(*button)) SwitchPause();
}

void GameScene::UpdatePauseButtonView() { m_pauseButton.ShowState(m_gameState == eRoundState::PAUSE); }

void GameScene::OnApplicationPause(bool pause) {
  if (pause && m_gameState == eRoundState::PLAY) {
    PauseOn();
    // Set only for a pause made here, so a round the player had paused before leaving stays paused
    // on return.
    m_pausedByBackground = !m_pauseButton.button.Get();
  } else if (!pause && std::exchange(m_pausedByBackground, false) && m_gameState == eRoundState::PAUSE) {
    PauseOff();
  }
}

// A round with no pause button would have no way back from the pause, so it plays on.
void GameScene::OnPadPlugged() {
  // PauseOn itself ignores a round that is not in play.
  if (m_pauseButton.button.Get()) PauseOn();
}

engine::Routine GameScene::WaitWhilePaused() {
  while (m_gameState == eRoundState::PAUSE) co_await engine::NextFrame();
}

void GameScene::AddPlayTime() {
  // Decided before the counter drops below. After a resume sets it to 1, the first call adds
  // nothing and lowers it to 0, and the second adds its frame again.
  const bool adds = m_timeSkipFrame == 0 && m_gameState == eRoundState::PLAY;
  if (engine().FrameCount() == m_beganFrame) {
    // Where in its first step a round began (a tap, a fade's end, a screen built for it) decides whether that
    // step counts; a replay, begun elsewhere in its step, counts it as the recorded round did.
    if (m_firstStepCounts.value_or(adds) && adds) m_playTime += static_cast<float>(engine().time().deltaTime);
    // A replay's false holds the time back, but its true cannot add time that the state or the
    // skip refuses.
    m_firstStepCounted = m_firstStepCounts.value_or(adds) && adds;
  } else if (adds) {
    m_playTime += static_cast<float>(engine().time().deltaTime);
  }
  if (m_timeSkipFrame > 0) m_timeSkipFrame -= 1;
}

bool GameScene::CountDown(double remaining) {
  if (remaining > kWarningSeconds) return false;
  // Cutting off the fraction gives one cue per second: 9.4 sounds for 9, 9.1 is silent, 8.9 sounds
  // for 8. A value just below zero still counts as 0.
  const auto whole = static_cast<std::int32_t>(remaining);
  if (whole != m_prevTime) {
    GameSound::PlayCoutDown();
    m_prevTime = whole;
  }
  return true;
}

std::string GameScene::FormatClock(double seconds) {
  // Rounded once, before the split, so that a carry reaches the minutes: 83.4567 gives "01:23:457"
  // and 59.9996 gives "01:00:000". From 100 minutes on the first field grows wider.
  const auto ms = static_cast<long>(std::lround(seconds * 1000.0));
  char text[32];
  std::snprintf(text, sizeof text, "%02ld:%02ld:%03ld", ms / 60000, ms / 1000 % 60, ms % 1000);
  return text;
}

void GameScene::ReportScore(std::int32_t score) const {
  auto* info = InstanceHolder<concent::GameSharedInfo>::Instance();
  // Without the shared choices or a game kind no score is sent.
  if (info && m_gameKind) GameSocial::SendScore(*m_gameKind, info->GameModeSelect, info->Difficulty, score);
}

}  // namespace game
