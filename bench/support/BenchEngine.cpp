/*
 * Builds an engine on the headless backend after clearing the instance registry, which the whole
 * process shares, so each call starts without an earlier engine's instances.
 */
#include "support/BenchEngine.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/media/SdlAssetLoader.h"
#include "library/InstanceHolder.h"

namespace bench {

std::unique_ptr<engine::Engine> MakeHeadlessEngine(const std::string& settingsName) {
  engine::Log::SetStderr(false);
  gamelib::InstanceRegistry::ResetAll();
  engine::EngineOptions options;
  options.assetRoot = NUMBROOK_TEST_ASSETS;
  // Callers with the same name share one file, so copies running side by side need different
  // names.
  options.settingsPath = (std::filesystem::temp_directory_path() / settingsName).string();
  options.deviceLanguage = 10;
  return std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessBackend>(),
                                          std::make_unique<engine::SdlAssetLoader>(), options);
}

}  // namespace bench
