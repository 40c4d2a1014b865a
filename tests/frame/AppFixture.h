#pragma once

#include <string>
#include <vector>

#include "app/layout/AppLayout.h"
#include "frame/SceneManager.h"
#include "library/InstanceHolder.h"
#include "shared/GameSharedInfo.h"
#include "sound/Sound.h"
#include "support/EngineFixture.h"

namespace testing_support {

// The whole program's scene layout on the headless backend, started up on its first screen.
class AppFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    BuildWithGame(startGame, startLanguage);
  }
  // Rebuilds the program on a fresh engine, keeping the settings file (a restart).
  void Restart(int deviceLanguage = 10) {
    MakeEngine(deviceLanguage);
    Build();
  }
  // The program on a fresh engine with `game` in the game slot, as `--game` puts it there.
  void BuildWithGame(const std::string& game, int deviceLanguage = 10) {
    MakeEngine(deviceLanguage);
    app::layout::AppOptions options;
    options.game = game;
    Build(options);
  }
  // Steps until advertising is ready and the first screen has begun.
  void Build(const app::layout::AppOptions& options = {}) {
    app::layout::BuildApp(world(), options);
    gamelib::Sound::GetInstance()->Journal().Enable();
    Step(12);
    TakeSounds();
    eng->services().TakeOpenedUrls();
  }
  // The effects and music started since the last call, by key.
  std::vector<std::string> TakeSounds() {
    std::vector<std::string> keys;
    for (auto& e : gamelib::Sound::GetInstance()->Journal().Take()) keys.push_back(e.key);
    return keys;
  }
  game::SceneManager& Manager() { return *gamelib::InstanceHolder<game::SceneManager>::Instance(); }
  concent::GameSharedInfo& Info() { return *gamelib::InstanceHolder<concent::GameSharedInfo>::Instance(); }
  void GoTo(game::eSceneType type) {
    Manager().ChangeScene(type);
    Step(3);
  }
  engine::GameObject& Obj(const std::string& query) {
    engine::GameObject* o = world().Find(query);
    if (!o) throw std::runtime_error("no object " + query);
    return *o;
  }
  void TapAndStep(const std::string& query, int frames = 3) {
    Tap(Obj(query));
    Step(frames);
  }

  // What SetUp starts with: a fixture of another game or language sets them in its constructor.
  std::string startGame = "quiz";
  int startLanguage = 10;
};

}  // namespace testing_support
