#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/backend/InputEvents.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "frame/GameScene.h"
#include "library/FileWatch.h"
#include "library/ObjectTemplate.h"
#include "shooter/StageProgress.h"
#include "shooter/StageSeries.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace concent {
class NewBestMark;
}

namespace gamelib {
class DebugConsoleHook;
}

namespace stg01 {

class Catsle;
class MyShip;
class StagePick;

// The shooter's screen in the game slot: the stages in a row, each on a fresh field, the explosion-range switch,
// and the stage's end with its result, retry and the next stage. Entered afresh it plays the first stage, or lets
// the player pick one of the stages reached so far. A pause, or the end, stops the field's clock. A stage writer's
// file is watched while the screen shows: the stage starts again with each saved version.
class SceneGameShooter : public game::GameScene {
 public:
  using eGameState = game::eRoundState;

  // Set by the layout.
  gamelib::ObjectTemplate m_fieldPrefab;  // the stage's field: ship, castle, managers, camera
  std::string m_stageFile;                // a stage writer's script played instead of the stage's own
  std::string m_stageFolder;              // a stage writer's stgNNPP.lua files played as the stages
  engine::Ref<engine::GameObject> m_fieldRoot;
  engine::Ref<engine::GameObject> m_stageBox;
  engine::Ref<engine::Text> m_stageLabel;
  engine::Ref<StagePick> m_stagePick;
  engine::Ref<engine::Button> m_switchButton;
  engine::Ref<engine::GameObject> m_resultObj;
  engine::Ref<engine::Text> m_resultTitle;
  engine::Ref<engine::Text> m_resultHits;
  engine::Ref<engine::Text> m_resultDestroyed;
  engine::Ref<engine::Text> m_resultTime;
  engine::Ref<engine::Button> m_retryButton;
  engine::Ref<engine::Button> m_nextButton;
  engine::Ref<concent::NewBestMark> m_newBest;
  engine::Ref<engine::GameObject> m_scriptNoticeObj;  // says the stage's script did not load
  engine::Ref<engine::Text> m_scriptNotice;
  engine::Ref<gamelib::DebugConsoleHook> m_console;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  engine::Routine Begin() override;
  engine::Routine End() override;

  // Cycles the range of the ship's explosions: sphere, horizontal bar, vertical bar.
  void UICommandSwitch();

  engine::GameObject* Field() const { return m_field.Get(); }
  StageNumber Stage() const { return m_stage; }

 protected:
  void OnPauseChanged(bool paused) override { Freeze(paused); }

 private:
  void BuildField();
  StageSeries ReadSeries() const;
  // Asks the play history how far the player got, then plays the first stage or shows the pick.
  engine::Routine PickStage();
  engine::Routine ReadProgress();
  void PlayStage(StageNumber number);
  void StartStage(const StageSeries::Stage& stage);
  // The result's RETRY and NEXT: the screen begins again on that stage.
  void PlayAgain(StageNumber number);
  void ShowScriptNotice(const std::string& error);
  // The stage writer's file, looked at a few times a second: a saved change restarts the stage with it.
  void WatchStageFile();
  void PollStageFile();
  void RestartWithStageFile();
  void SubscribeControls();
  void OnKey(engine::Key key);
  void Freeze(bool frozen);
  void SetSwitchShown(bool shown);
  void Finish(bool cleared);
  void ShowResult(bool cleared);
  // Keeps the stage in the play history: its outcome, time, castle and enemies destroyed.
  void RecordHistory(bool cleared, bool abandoned);
  void OnRoundAbandoned() override { RecordHistory(false, true); }
  engine::Routine OpenFotterLater();
  engine::Routine SleepFieldAtEndOfFrame();

  engine::Ref<engine::GameObject> m_field;
  std::optional<gamelib::FileWatch> m_stageWatch;
  bool m_castleFallen = false;
  StageSeries m_series;  // read afresh on every entry, so a stage file added meanwhile is a stage
  StageProgress m_progress;
  StageNumber m_stage;
  std::optional<StageNumber> m_queued;  // what the next entry plays without a pick
};

}  // namespace stg01
