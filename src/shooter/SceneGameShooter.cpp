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
#include "frame/ui/OverlayUI.h"
#include "frame/ui/PressAsTap.h"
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

}  // namespace

void SceneGameShooter::Awake() { InstanceHolder<SceneGameShooter>::SetInstance(this); }
void SceneGameShooter::OnDestroy() { InstanceHolder<SceneGameShooter>::ClearInstance(this); }

// The field stands still until its stage starts: at once for a retry or the next stage, after the pick else.
engine::Routine SceneGameShooter::Begin() {
  BeginRound();
  m_castleFallen = false;
  engine::SetShown(m_resultObj, false);
  engine::SetShown(m_stageBox, false);
  InstallExitQuestion(game::eSceneType::SELECT);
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
  if (!stage.file.empty()) manager->Script().SetOverrideFile(stage.file);
  manager->StartRoutine(manager->Init(stage.number.stage, stage.number.phase));
}

void SceneGameShooter::PlayAgain(StageNumber number) {
  game::GameSound::PlayOK();
  m_queued = number;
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
  if (key == engine::Key::P) SwitchPause();
  // Only a shown result's retry is pressed.
  if (auto* retry = m_retryButton.Get(); key == engine::Key::R && retry) game::PressAsTap(*retry);
}

void SceneGameShooter::Update() {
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

// The field runs on game time: with none passing, nothing on it moves, fires, spawns or fades.
void SceneGameShooter::Freeze(bool frozen) { engine().SetTimeScale(frozen ? 0 : 1); }

void SceneGameShooter::Finish(bool cleared) {
  FinishRound();
  Freeze(true);
  engine().input().ReleaseArrows(*this);  // they move between the result's buttons
  m_series = ReadSeries();                // a stage file added during play is the next stage
  m_progress.Played(m_stage, cleared, m_series);
  engine::Log::Info(cleared ? "stage:end cleared" : "stage:end lost");
  game::GameSound::PlayFinish();
  ShowResult(cleared);
  RecordHistory(cleared, false);
  StartRoutine(OpenFotterLater());
}

// A cleared stage offers the next, and the last cleared says that the whole series is.
void SceneGameShooter::ShowResult(bool cleared) {
  auto* enemies = InstanceHolder<EnemyManager>::Instance();
  auto* texts = InstanceHolder<concent::TextDatabase>::Required();
  const bool next = cleared && m_series.After(m_stage);
  const char* key = !cleared ? "SHOOTER_LOST" : next ? "SHOOTER_CLEAR" : "SHOOTER_ALL_CLEAR";
  engine::SetText(m_resultTitle, texts ? texts->GetText(key) : key);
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

// The field stands still behind the result, so the wait is in real time.
engine::Routine SceneGameShooter::OpenFotterLater() {
  co_await engine::RealSeconds(kFotterDelaySeconds);
  if (auto* overlay = InstanceHolder<game::OverlayUI>::Instance()) overlay->OpenFotter();
}

}  // namespace stg01
