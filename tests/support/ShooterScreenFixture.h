#pragma once

#include <functional>
#include <string>

#include "app/layout/AppLayout.h"
#include "engine/runtime/Engine.h"
#include "frame/SceneManager.h"
#include "library/InstanceHolder.h"
#include "shooter/Catsle.h"
#include "shooter/MyShip.h"
#include "shooter/SceneGameShooter.h"
#include "support/EngineFixture.h"

namespace shooter_test {

// The whole program with the shooter in the game slot, started straight on it.
class ScreenFixture : public testing_support::EngineFixture {
 protected:
  using State = stg01::SceneGameShooter::eGameState;

  // Builds the program on the engine there is, with `stage` as --stage, and steps until a stage plays or the
  // start asks for one.
  void Start(const std::string& stage) {
    app::layout::BuildApp(world(), {"shooter", "", stage});
    gamelib::InstanceHolder<game::SceneManager>::Instance()->m_firstScene = game::eSceneType::GAME;
    scene = world().Find("SceneGameShooter")->GetComponent<stg01::SceneGameShooter>();
    ASSERT_TRUE(StepUntil([&] { return scene->GameState() == State::PLAY || Shown("StagePick"); }));
  }
  bool StepUntil(const std::function<bool()>& condition, int maxFrames = 600) {
    for (int i = 0; i < maxFrames && !condition(); ++i) Step();
    return condition();
  }
  void Key(engine::Key key) {
    eng->QueueKey({key, true});
    eng->QueueKey({key, false});
  }
  void ClearLog() {
    std::lock_guard lock(logMutex);
    logLines.clear();
  }

 public:
  stg01::MyShip& Ship() { return *gamelib::InstanceHolder<stg01::MyShip>::Instance(); }
  stg01::Catsle& Castle() { return *gamelib::InstanceHolder<stg01::Catsle>::Instance(); }

 protected:
  stg01::SceneGameShooter* scene = nullptr;
};

}  // namespace shooter_test
