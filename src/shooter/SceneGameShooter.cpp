#include "shooter/SceneGameShooter.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/SceneManager.h"
#include "frame/ui/HowToPlay.h"
#include "frame/ui/OverlayUI.h"
#include "frame/ui/PressAsTap.h"
#include "library/DebugConsoleHook.h"
#include "library/InstanceHolder.h"
#include "results/HistoryManager.h"
#include "results/NewBestMark.h"
#include "shooter/Catsle.h"
#include "shooter/EnemyManager.h"
#include "shooter/MyShip.h"
#include "shooter/StageManager.h"
#include "sound/GameSound.h"
#include "text/TextDatabase.h"

namespace stg01 {

using gamelib::InstanceHolder;

namespace {

constexpr int kClickGapFrames = 20;
constexpr double kFotterDelaySeconds = 1.0;
constexpr int kStageNo = 1, kStagePhase = 1;
// Four looks a second, and a change is taken at the look after it is seen: a save restarts the stage within
// half a second, and the frames between looks make no file system call.
constexpr double kWatchIntervalSeconds = 0.25;

}  // namespace

void SceneGameShooter::Awake() { InstanceHolder<SceneGameShooter>::SetInstance(this); }
void SceneGameShooter::OnDestroy() { InstanceHolder<SceneGameShooter>::ClearInstance(this); }

engine::Routine SceneGameShooter::Begin() {
  BeginRound();
  m_castleFallen = false;
  Freeze(false);
  engine::SetShown(m_resultObj, false);
  SetSwitchShown(true);
  engine::SetShown(m_scriptNoticeObj, false);
  InstallExitQuestion(game::eSceneType::SELECT);
  WatchStageFile();
  BuildField();
  StartStage();
  SubscribePauseButton();
  SubscribeControls();
  SetPauseButtonShown(true);
  SetBackButtonShown(true);
  StartPlay();
  co_return;
}

engine::Routine SceneGameShooter::End() {
  LeaveRound();
  Freeze(false);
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

// Stage 1 is the stage there is: its script places its own enemies beside those the director sends.
void SceneGameShooter::StartStage() {
  auto* stage = InstanceHolder<StageManager>::Instance();
  if (!stage || !m_field) return;
  stage->Script().OnLoadFailed = [this](const std::string& error) { ShowScriptNotice(error); };
  if (!m_stageFile.empty()) stage->Script().SetOverrideFile(m_stageFile);
  stage->StartRoutine(stage->Init(kStageNo, kStagePhase));
}

// The whole error is in the console; the notice names its first line, where the file and line are.
void SceneGameShooter::ShowScriptNotice(const std::string& error) {
  auto* texts = InstanceHolder<concent::TextDatabase>::Required();
  const char* key = "SHOOTER_SCRIPT_FAILED";
  engine::SetText(m_scriptNotice, (texts ? texts->GetText(key) : key) + "\n" + error.substr(0, error.find('\n')));
  engine::SetShown(m_scriptNoticeObj, true);
}

// Taken as it is when the stage starts, as the stage reads it then.
void SceneGameShooter::WatchStageFile() {
  if (m_stageFile.empty()) return;
  if (!m_stageWatch) m_stageWatch.emplace(m_stageFile, kWatchIntervalSeconds);
  m_stageWatch->Accept(engine().time().realtimeSinceStartup);
}

// On the engine's real time, so a finished stage restarts too. A paused round, or one under the how-to-play,
// waits for the player: a restart would set it running unseen.
void SceneGameShooter::PollStageFile() {
  auto* help = InstanceHolder<game::HowToPlay>::Instance();
  if (!m_stageWatch || GameState() == eGameState::PAUSE || (help && help->IsOpen())) return;
  switch (m_stageWatch->Poll(engine().time().realtimeSinceStartup)) {
    case gamelib::FileWatch::eChange::GONE:
      engine::Log::Warning(m_stageFile + " is gone: the stage plays on, and starts again when the file is back");
      break;
    case gamelib::FileWatch::eChange::CHANGED:
      RestartWithStageFile();
      break;
    case gamelib::FileWatch::eChange::NONE:
      break;
  }
}

// A version that cannot be read is said once, and the stage on the field plays on.
void SceneGameShooter::RestartWithStageFile() {
  auto* stage = InstanceHolder<StageManager>::Instance();
  if (stage && !stage->Script().SetOverrideFile(m_stageFile)) return;
  if (auto* console = m_console.Get()) console->Clear();  // what it shows was the last version's
  if (auto* manager = InstanceHolder<game::SceneManager>::Instance()) manager->ChangeScene(game::eSceneType::GAME);
}

void SceneGameShooter::SubscribeControls() {
  auto clicks = [this](const engine::Ref<engine::Button>& button, auto action) {
    if (auto* b = button.Get())
      b->OnClickAsObservable().ThrottleFirstFrames(engine(), kClickGapFrames).Subscribe(action).AddTo(*m_disposer);
  };
  clicks(m_switchButton, [this](const engine::Unit&) { UICommandSwitch(); });
  clicks(m_retryButton, [](const engine::Unit&) {
    game::GameSound::PlayOK();
    if (auto* manager = InstanceHolder<game::SceneManager>::Instance()) manager->ChangeScene(game::eSceneType::GAME);
  });
  engine().input().KeyPressed().Subscribe([this](const engine::Key& key) { OnKey(key); }).AddTo(Disposer());
  engine().input().ClaimArrows(*this);  // the arrows steer
}

void SceneGameShooter::OnKey(engine::Key key) {
  if (key == engine::Key::X && GameState() == eGameState::PLAY) UICommandSwitch();
  if (key == engine::Key::P) SwitchPauseByKey();
  // Only a shown result's retry is pressed.
  if (auto* retry = m_retryButton.Get(); key == engine::Key::R && retry) game::PressAsTap(*retry);
}

void SceneGameShooter::Update() {
  PollStageFile();
  if (GameState() != eGameState::PLAY) return;
  AddPlayTime();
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

// The range only matters while the stage plays; gone from the result, it leaves the keyboard's focus to RETRY.
void SceneGameShooter::SetSwitchShown(bool shown) {
  if (auto* button = m_switchButton.Get()) engine::SetShown(&button->gameObject(), shown);
}

// The field runs on game time: with none passing, nothing on it moves, fires, spawns or fades.
void SceneGameShooter::Freeze(bool frozen) { engine().SetTimeScale(frozen ? 0 : 1); }

void SceneGameShooter::Finish(bool cleared) {
  FinishRound();
  Freeze(true);
  SetSwitchShown(false);
  engine::Log::Info(cleared ? "stage:end cleared" : "stage:end lost");
  game::GameSound::PlayFinish();
  ShowResult(cleared);
  RecordHistory(cleared, false);
  StartRoutine(OpenFotterLater());
}

void SceneGameShooter::ShowResult(bool cleared) {
  auto* enemies = InstanceHolder<EnemyManager>::Instance();
  auto* texts = InstanceHolder<concent::TextDatabase>::Required();
  const char* key = cleared ? "SHOOTER_CLEAR" : "SHOOTER_LOST";
  engine::SetText(m_resultTitle, texts ? texts->GetText(key) : key);
  auto* ship = InstanceHolder<MyShip>::Instance();
  engine::SetText(m_resultHits, std::to_string(ship ? ship->HitCount() : 0));
  engine::SetText(m_resultDestroyed, std::to_string(enemies ? enemies->DestroyedCount() : 0));
  engine::SetText(m_resultTime, FormatClock(PlayTime()));
  engine::SetShown(m_resultObj, true);
}

void SceneGameShooter::RecordHistory(bool cleared, bool abandoned) {
  auto* enemies = InstanceHolder<EnemyManager>::Instance();
  auto* castle = InstanceHolder<Catsle>::Instance();
  const std::int32_t destroyed = enemies ? enemies->DestroyedCount() : 0;
  concent::History data;
  data.eraseCount = destroyed;
  data.clearTimeSec = static_cast<std::int32_t>(PlayTime());
  data.score = destroyed;
  concent::HistoryManager::Record(
      concent::eHistoryType::NORMAL, data,
      {.game = m_gameKind,
       .seconds = PlayTime(),
       .abandoned = abandoned,
       .shooter = platform::ShooterOutcome{std::to_string(kStageNo) + "-" + std::to_string(kStagePhase), cleared,
                                           castle ? std::max(castle->HP, 0) : 0, destroyed},
       .done = m_newBest && !abandoned ? m_newBest->Expect() : nullptr});
}

// The field stands still behind the result, so the wait is in real time.
engine::Routine SceneGameShooter::OpenFotterLater() {
  co_await engine::RealSeconds(kFotterDelaySeconds);
  if (auto* overlay = InstanceHolder<game::OverlayUI>::Instance()) overlay->OpenFotter();
}

}  // namespace stg01
