#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/sdl/SdlAssetLoader.h"
#include "frame/InstanceHolder.h"

namespace bench_support {

// A headless engine on the real assets, with a quiet log and settings of its own.
inline std::unique_ptr<engine::Engine> MakeEngine() {
  engine::Log::SetStderr(false);
  gamelib::InstanceRegistry::ResetAll();
  engine::EngineOptions options;
  options.assetRoot = NUMBROOK_TEST_ASSETS;
  options.settingsPath = (std::filesystem::temp_directory_path() / "numbrook-bench-settings").string();
  options.deviceLanguage = 10;
  return std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessBackend>(),
                                          std::make_unique<engine::SdlAssetLoader>(), options);
}

}  // namespace bench_support
