#include "shooter/SceneGameShooter.h"

#include <cstdio>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/InstanceHolder.h"
#include "frame/SceneManager.h"
#include "frame/ui/Dialog.h"
#include "frame/ui/OverlayUI.h"
#include "shooter/Catsle.h"
#include "shooter/EnemyManager.h"
#include "shooter/MyShip.h"
#include "sound/GameSound.h"
#include "text/TextDatabase.h"

namespace stg01 {

using gamelib::InstanceHolder;

namespace {

constexpr int kClickGapFrames = 20;
constexpr double kFotterDelaySeconds = 1.0;

std::string Clock(float seconds) {
  const int whole = static_cast<int>(seconds);
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, whole % 60);
  return text;
}

}  // namespace

void SceneGameShooter::Awake() { InstanceHolder<SceneGameShooter>::SetInstance(this); }

void SceneGameShooter::Start() {
  engine()
      .services()
      .BackgroundChanged()
      .Subscribe([this](const bool& background) {
        if (background && m_gameState == eGameState::PLAY) PauseOn();
      })
      .AddTo(Owned());
}

engine::Routine SceneGameShooter::Begin() {
  m_gameState = eGameState::INIT;
  m_playTime = 0;
  m_castleFallen = false;
  Freeze(false);
  engine::SetShown(m_resultObj, false);
  engine::SetShown(m_pauseObj, false);
  m_pauseButton.ShowState(false);
  if (auto* overlay = InstanceHolder<game::OverlayUI>::Instance()) {
    overlay->CloseFotter();
    overlay->BackButtonAction = [this] { ExitQuestion(); };
  }
  BuildField();
  SubscribeControls();
  SetPauseAndBackShown(true);
  game::GameSound::PlayStart();
  m_gameState = eGameState::PLAY;
  co_return;
}

engine::Routine SceneGameShooter::End() {
  m_gameState = eGameState::FINISH;
  Freeze(false);
  SetPauseAndBackShown(false);
  engine::SetShown(m_pauseObj, false);
  if (auto* overlay = InstanceHolder<game::OverlayUI>::Instance()) overlay->OpenFotter();
  co_return;
}

// Every entry plays a new stage: the old field goes at once, so nothing of it acts in this frame.
void SceneGameShooter::BuildField() {
  if (auto* old = m_field.Get()) {
    old->SetActive(false);
    old->Destroy();
  }
  m_field = nullptr;
  auto* parent = m_fieldRoot.Get();
  if (!parent || !m_fieldPrefab) return;
  m_field = m_fieldPrefab(*parent);
  if (auto* castle = InstanceHolder<Catsle>::Instance()) castle->OnFallen = [this] { m_castleFallen = true; };
}

void SceneGameShooter::SubscribeControls() {
  auto clicks = [this](const engine::Ref<engine::Button>& button, auto action) {
    if (auto* b = button.Get())
      b->OnClickAsObservable().ThrottleFirstFrames(kClickGapFrames).Subscribe(action).AddTo(Disposer());
  };
  clicks(m_pauseButton.button, [this](const engine::Unit&) {
    game::GameSound::PlayOK();
    SwitchPause();
  });
  clicks(m_switchButton, [this](const engine::Unit&) { UICommandSwitch(); });
  clicks(m_retryButton, [](const engine::Unit&) {
    game::GameSound::PlayOK();
    if (auto* manager = InstanceHolder<game::SceneManager>::Instance()) manager->ChangeScene(game::eSceneType::GAME);
  });
  engine().input().KeyPressed().Subscribe([this](const engine::Key& key) { OnKey(key); }).AddTo(Disposer());
}

void SceneGameShooter::OnKey(engine::Key key) {
  if (key == engine::Key::X && m_gameState == eGameState::PLAY) UICommandSwitch();
  if (key == engine::Key::P) SwitchPause();
}

void SceneGameShooter::Update() {
  if (m_gameState != eGameState::PLAY) return;
  m_playTime += static_cast<float>(engine().time().deltaTime);
  auto* ship = InstanceHolder<MyShip>::Instance();
  if (m_castleFallen)
    Finish(false);
  else if (ship && ship->NormaCount() <= 0)
    Finish(true);
}

void SceneGameShooter::UICommandSwitch() {
  auto* ship = InstanceHolder<MyShip>::Instance();
  if (!ship) return;
  using R = Explosion::ERangeType;
  const R next[] = {R::BoxHolizontal, R::BoxVirtical, R::Sphere};
  ship->ExplosionType = next[static_cast<int>(ship->ExplosionType)];
}

void SceneGameShooter::SwitchPause() {
  if (m_gameState == eGameState::PAUSE)
    PauseOff();
  else if (m_gameState == eGameState::PLAY)
    PauseOn();
}

void SceneGameShooter::PauseOn() {
  m_gameState = eGameState::PAUSE;
  Freeze(true);
  engine::SetShown(m_pauseObj, true);
  m_pauseButton.ShowState(true);
}

void SceneGameShooter::PauseOff() {
  m_gameState = eGameState::PLAY;
  Freeze(false);
  engine::SetShown(m_pauseObj, false);
  m_pauseButton.ShowState(false);
}

// The field runs on game time: with none passing, nothing on it moves, fires, spawns or fades.
void SceneGameShooter::Freeze(bool frozen) { engine().SetTimeScale(frozen ? 0 : 1); }

void SceneGameShooter::SetPauseAndBackShown(bool shown) {
  if (auto* button = m_pauseButton.button.Get()) button->gameObject().SetActive(shown);
  if (auto* overlay = InstanceHolder<game::OverlayUI>::Instance()) overlay->SetBackButtonVisible(shown);
}

void SceneGameShooter::ExitQuestion() {
  if (m_gameState == eGameState::PLAY) PauseOn();
  auto* dialog = InstanceHolder<game::Dialog>::Instance();
  if (!dialog) return;
  auto* texts = InstanceHolder<concent::TextDatabase>::Instance();
  dialog->Open(game::Dialog::Type::YESNO, texts ? texts->GetText("GAME_EXIT") : std::string());
  dialog->ActionYES = [] {
    if (auto* manager = InstanceHolder<game::SceneManager>::Instance()) manager->ChangeScene(game::eSceneType::SELECT);
  };
  dialog->ActionNO = [this] {
    if (m_gameState == eGameState::PAUSE) PauseOff();
  };
}

void SceneGameShooter::Finish(bool cleared) {
  m_gameState = eGameState::FINISH;
  Freeze(true);
  SetPauseAndBackShown(false);
  engine::Log::Info(cleared ? "stage:end cleared" : "stage:end lost");
  game::GameSound::PlayFinish();
  ShowResult(cleared);
  StartRoutine(OpenFotterLater());
}

void SceneGameShooter::ShowResult(bool cleared) {
  auto* enemies = InstanceHolder<EnemyManager>::Instance();
  engine::SetText(m_resultTitle, cleared ? "STAGE CLEAR" : "CASTLE LOST");
  engine::SetText(m_resultDestroyed, std::to_string(enemies ? enemies->DestroyedCount() : 0));
  engine::SetText(m_resultTime, Clock(m_playTime));
  engine::SetShown(m_resultObj, true);
}

// The field stands still behind the result, so the wait is in real time.
engine::Routine SceneGameShooter::OpenFotterLater() {
  co_await engine::RealSeconds(kFotterDelaySeconds);
  if (auto* overlay = InstanceHolder<game::OverlayUI>::Instance()) overlay->OpenFotter();
}

}  // namespace stg01
