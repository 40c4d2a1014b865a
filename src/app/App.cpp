#include "app/App.h"

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/Automation.h"
#include "app/layout/AppLayout.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/sdl/SdlAssetLoader.h"
#include "engine/sdl/SdlBackend.h"
#include "sound/Sound.h"

#ifndef NUMBROOK_ASSET_DIR
#define NUMBROOK_ASSET_DIR "assets"
#endif

namespace app {

namespace {

// Installed, the assets sit in ../share/numbrook beside the binary; in the build tree, in the sources.
std::string FindAssets() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    auto installed = exe.parent_path().parent_path() / "share" / "numbrook" / "assets";
    if (std::filesystem::is_directory(installed, ec)) return installed.string();
  }
  return NUMBROOK_ASSET_DIR;
}

std::unique_ptr<engine::Backend> MakeBackend(const CommandLine& line) {
  if (line.headless) return std::make_unique<engine::HeadlessBackend>(line.dt, line.windowWidth, line.windowHeight);
  return std::make_unique<engine::SdlBackend>(
      engine::SdlWindowOptions{line.windowWidth, line.windowHeight, line.fullscreen});
}

int RunAutomation(Automation& automation) {
  if (auto* sound = gamelib::Sound::GetInstance()) sound->Journal().Enable();
  automation.SetSoundSource([] {
    std::vector<Automation::SoundStart> starts;
    if (auto* sound = gamelib::Sound::GetInstance())
      for (auto& entry : sound->Journal().Take()) starts.push_back({entry.key, entry.volume});
    return starts;
  });
  std::string command;
  while (!automation.QuitRequested() && std::getline(std::cin, command)) {
    std::cout << automation.Execute(command) << std::endl;
  }
  return 0;
}

void RunFrames(engine::Engine& engine, const CommandLine& line) {
  for (long i = 0; !engine.QuitRequested() && (!line.frames || i < *line.frames); ++i) engine.Step();
  if (!line.screenshot.empty() && !engine.Screenshot(line.screenshot))
    engine::Log::Error("could not write the screenshot " + line.screenshot);
}

}  // namespace

int Run(const CommandLine& line) {
  if (!line.log.empty() && !engine::Log::SetFile(line.log)) {
    std::cerr << "numbrook: cannot open the log file " << line.log << "\n";
    return 2;
  }
  // Automation owns stdout; the log goes to stderr and the log file only.
  std::unique_ptr<engine::Backend> backend;
  try {
    backend = MakeBackend(line);
  } catch (const std::exception& e) {
    std::cerr << "numbrook: " << e.what() << "\n";
    return 1;
  }
  engine::EngineOptions options;
  options.assetRoot = FindAssets();
  options.settingsPath = line.prefs;
  options.seed = line.seedGiven ? line.seed : static_cast<std::uint64_t>(::getpid()) * 2654435761u;
  options.deviceLanguage = line.deviceLang;
  engine::Engine engine(std::move(backend), std::make_unique<engine::SdlAssetLoader>(), options);
  // Made before the screens so that what they log while being built reaches the automation log too.
  std::optional<Automation> automation;
  if (line.automation) automation.emplace(engine);
  layout::BuildApp(engine.world(), {line.game, line.config});
  if (automation) return RunAutomation(*automation);
  RunFrames(engine, line);
  return 0;
}

}  // namespace app
