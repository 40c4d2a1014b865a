#include "shooter/SceneGameShooter.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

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
#include "platform/games/ModeStats.h"
#include "results/HistoryManager.h"
#include "results/NewBestMark.h"
#include "shooter/Catsle.h"
#include "shooter/EnemyManager.h"
#include "shooter/MyShip.h"
#include "shooter/StageManager.h"
#include "shooter/StagePick.h"
#include "sound/GameSound.h"
#include "text/TextDatabase.h"

namespace stg01 {

using gamelib::InstanceHolder;

namespace {

constexpr int kClickGapFrames = 20;
constexpr double kFotterDelaySeconds = 1.0;
// Four looks a second, and a change is taken at the look after it is seen: a save restarts the stage within
// half a second, and the frames between looks make no file system call.
constexpr double kWatchIntervalSeconds = 0.25;

}  // namespace

void SceneGameShooter::Awake() { InstanceHolder<SceneGameShooter>::SetInstance(this); }
void SceneGameShooter::OnDestroy() { InstanceHolder<SceneGameShooter>::ClearInstance(this); }

// The field stands still until its stage starts: at once for a retry or the next stage, after the pick else.
engine::Routine SceneGameShooter::Begin() {
  BeginRound();
  m_castleFallen = false;
  engine::SetShown(m_resultObj, false);
  SetSwitchShown(true);
  engine::SetShown(m_scriptNoticeObj, false);
  engine::SetShown(m_stageBox, false);
  InstallExitQuestion(game::eSceneType::SELECT);
  WatchStageFile();
  BuildField();
  Freeze(true);
  SubscribePauseButton();
  SubscribeControls();
  SetBackButtonShown(true);
  m_series = ReadSeries();
  if (auto queued = std::exchange(m_queued, std::nullopt))
    PlayStage(*queued);
  else
    StartRoutine(PickStage());  // the screen's own, so it ends when the screen is left
  co_return;
}

engine::Routine SceneGameShooter::End() {
  LeaveRound();
  engine().input().ReleaseArrows(*this);
  if (auto* pick = m_stagePick.Get()) pick->Hide();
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

StageSeries SceneGameShooter::ReadSeries() const {
  if (!m_stageFile.empty()) return StageSeries::FromFile(m_stageFile);
  if (!m_stageFolder.empty()) {
    StageSeries folder = StageSeries::FromFolder(m_stageFolder);
    if (!folder.Empty()) return folder;
    engine::Log::Error("the stage folder " + m_stageFolder + " holds no stage scripts now; the game's own stages play");
  }
  return StageSeries::FromScripts(engine().resources().ListTexts(StageScript::kScriptFolder));
}

engine::Routine SceneGameShooter::PickStage() {
  co_await ReadProgress();
  const std::vector<StageNumber> reached = m_series.UpTo(m_progress.Furthest());
  auto* pick = m_stagePick.Get();
  if (reached.size() == 1 || !pick) {
    PlayStage(reached.back());
    co_return;
  }
  pick->Show(reached, [this](StageNumber stage) {
    game::GameSound::PlayOK();
    PlayStage(stage);
  });
}

// The history answers in a later frame; a run without one (a screen built alone) knows only this run's stages.
engine::Routine SceneGameShooter::ReadProgress() {
  auto* history = InstanceHolder<concent::HistoryManager>::Instance();
  if (!history || !m_gameKind) co_return;
  auto heard = std::make_shared<bool>(false);
  history->ReadStats([self = engine::Ref<SceneGameShooter>(this), heard](const auto& stats) {
    *heard = true;
    if (auto* scene = self.Get(); scene && stats)
      scene->m_progress.Heard(*stats, scene->m_gameKind->name, scene->m_series);
  });
  auto answered = [heard] { return *heard; };
  co_await engine::Until(answered);
}

void SceneGameShooter::PlayStage(StageNumber number) {
  const StageSeries::Stage* stage = m_series.Find(number);
  if (!stage) stage = &m_series.First();  // a stage writer's file that went meanwhile
  m_stage = stage->number;
  m_progress.Played(m_stage, false, m_series);
  engine::SetText(m_stageLabel, m_stage.Name());
  engine::SetShown(m_stageBox, true);
  engine::Log::Info("stage:start " + m_stage.Name());
  StartStage(*stage);
  Freeze(false);
  engine().input().ClaimArrows(*this);  // the arrows steer
  SetPauseButtonShown(true);
  StartPlay();
}

// The stage's script places its own enemies beside those the director sends.
void SceneGameShooter::StartStage(const StageSeries::Stage& stage) {
  auto* manager = InstanceHolder<StageManager>::Instance();
  if (!manager || !m_field) return;
  manager->Script().OnLoadFailed = [this](const std::string& error) { ShowScriptNotice(error); };
  if (!stage.file.empty()) manager->Script().SetOverrideFile(stage.file);
  manager->StartRoutine(manager->Init(stage.number.stage, stage.number.phase));
}

void SceneGameShooter::PlayAgain(StageNumber number) {
  game::GameSound::PlayOK();
  m_queued = number;
  if (auto* manager = InstanceHolder<game::SceneManager>::Instance()) manager->ChangeScene(game::eSceneType::GAME);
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
  m_queued = m_stage;
  if (auto* manager = InstanceHolder<game::SceneManager>::Instance()) manager->ChangeScene(game::eSceneType::GAME);
}

void SceneGameShooter::SubscribeControls() {
  auto clicks = [this](const engine::Ref<engine::Button>& button, auto action) {
    if (auto* b = button.Get())
      b->OnClickAsObservable().ThrottleFirstFrames(engine(), kClickGapFrames).Subscribe(action).AddTo(*m_disposer);
  };
  clicks(m_switchButton, [this](const engine::Unit&) { UICommandSwitch(); });
  clicks(m_retryButton, [this](const engine::Unit&) { PlayAgain(m_stage); });
  clicks(m_nextButton, [this](const engine::Unit&) {
    if (const StageSeries::Stage* next = m_series.After(m_stage)) PlayAgain(next->number);
  });
  engine().input().KeyPressed().Subscribe([this](const engine::Key& key) { OnKey(key); }).AddTo(Disposer());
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
  engine().input().ReleaseArrows(*this);  // they move between the result's buttons
  m_series = ReadSeries();                // a stage file added during play is the next stage
  m_progress.Played(m_stage, cleared, m_series);
  engine::Log::Info(cleared ? "stage:end cleared" : "stage:end lost");
  game::GameSound::PlayFinish();
  ShowResult(cleared);
  RecordHistory(cleared, false);
  StartRoutine(OpenFotterLater());
  StartRoutine(SleepFieldAtEndOfFrame());
}

// A cleared stage offers the next, and the last cleared says that the whole series is.
void SceneGameShooter::ShowResult(bool cleared) {
  auto* enemies = InstanceHolder<EnemyManager>::Instance();
  auto* texts = InstanceHolder<concent::TextDatabase>::Required();
  const bool next = cleared && m_series.After(m_stage);
  const char* key = !cleared ? "SHOOTER_LOST" : next ? "SHOOTER_CLEAR" : "SHOOTER_ALL_CLEAR";
  engine::SetText(m_resultTitle, texts ? texts->GetText(key) : key);
  auto* ship = InstanceHolder<MyShip>::Instance();
  engine::SetText(m_resultHits, std::to_string(ship ? ship->HitCount() : 0));
  // Enter presses NEXT where there is one, else RETRY.
  if (auto* button = m_nextButton.Get()) button->gameObject().SetActive(next);
  if (auto* button = m_retryButton.Get()) button->firstFocus = !next;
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
       .shooter = platform::ShooterOutcome{m_stage.Name(), cleared, castle ? std::max(castle->HP, 0) : 0, destroyed},
       .done = m_newBest && !abandoned ? m_newBest->Expect() : nullptr});
}

// The frame of the end runs as every frame of play did; from the next on, the field that stands still under
// the result costs nothing until the next stage replaces it.
engine::Routine SceneGameShooter::SleepFieldAtEndOfFrame() {
  co_await engine::EndOfFrame();
  if (auto* field = m_field.Get()) field->SetAsleep(true);
}

// The field stands still behind the result, so the wait is in real time.
engine::Routine SceneGameShooter::OpenFotterLater() {
  co_await engine::RealSeconds(kFotterDelaySeconds);
  if (auto* overlay = InstanceHolder<game::OverlayUI>::Instance()) overlay->OpenFotter();
}

}  // namespace stg01
