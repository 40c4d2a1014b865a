/*
 * Runs the whole program headless on a scratch folder: construction resets the shared log and
 * registry, builds the app and picks its first scene, and Step then drives it.
 */
#include "harness/HeadlessApp.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/media/SdlAssetLoader.h"
#include "frame/SceneManager.h"
#include "library/InstanceHolder.h"

namespace fuzz {

HeadlessApp::HeadlessApp(const app::layout::AppOptions& options, game::eSceneType first) {
  engine::Log::Reset();
  engine::Log::SetStderr(false);
  gamelib::InstanceRegistry::ResetAll();
  scratch_.emplace("fuzz");
  // The games stand-in keeps its scores under the data folder.
  ::setenv("XDG_DATA_HOME", (Folder() / "data").c_str(), 1);
  engine::EngineOptions engineOptions;
  engineOptions.assetRoot = NUMBROOK_FUZZ_ASSETS;
  engineOptions.settingsPath = (Folder() / "settings").string();
  engineOptions.deviceLanguage = 10;
  engine_ = std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessBackend>(),
                                             std::make_unique<engine::SdlAssetLoader>(), engineOptions);
  app::layout::BuildApp(engine_->world(), options);
  // BuildApp has to run first for the scene manager to be found, and no frame has been stepped
  // yet.
  gamelib::InstanceHolder<game::SceneManager>::Instance()->m_firstScene = first;
}

HeadlessApp::~HeadlessApp() {
  engine_.reset();
  // This empties the registry for the whole process, so an old app must be destroyed before the
  // next is built.
  gamelib::InstanceRegistry::ResetAll();
  engine::Log::Reset();
}

void HeadlessApp::Step(int frames) {
  // Checked before each frame, so a quit ends the run early.
  for (int i = 0; i < frames && !engine_->QuitRequested(); ++i) engine_->Step();
}

}  // namespace fuzz
