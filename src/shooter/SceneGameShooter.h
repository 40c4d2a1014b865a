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

// The shooter's screen in the game slot: a fresh stage on every entry, the explosion-range switch, and the
// stage's end with its result and retry. A pause, or the end, stops the field's clock. A stage writer's file is
// watched while the screen shows: the stage starts again with each saved version.
class SceneGameShooter : public game::GameScene {
 public:
  using eGameState = game::eRoundState;

  // Set by the layout.
  gamelib::ObjectTemplate m_fieldPrefab;  // the stage's field: ship, castle, managers, camera
  std::string m_stageFile;                // a stage writer's script played instead of the stage's own
  engine::Ref<engine::GameObject> m_fieldRoot;
  engine::Ref<engine::Button> m_switchButton;
  engine::Ref<engine::GameObject> m_resultObj;
  engine::Ref<engine::Text> m_resultTitle;
  engine::Ref<engine::Text> m_resultHits;
  engine::Ref<engine::Text> m_resultDestroyed;
  engine::Ref<engine::Text> m_resultTime;
  engine::Ref<engine::Button> m_retryButton;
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

 protected:
  void OnPauseChanged(bool paused) override { Freeze(paused); }

 private:
  void BuildField();
  void StartStage();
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

  engine::Ref<engine::GameObject> m_field;
  std::optional<gamelib::FileWatch> m_stageWatch;
  bool m_castleFallen = false;
};

}  // namespace stg01
