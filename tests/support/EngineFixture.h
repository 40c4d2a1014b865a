#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/media/SdlAssetLoader.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Text.h"
#include "library/InstanceHolder.h"
#include "support/ScratchDir.h"

namespace testing_support {

// A headless engine with the real assets, a settings file of its own and a log that the test can read.
class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    gamelib::InstanceRegistry::ResetAll();
    engine::Log::Reset();
    engine::Log::SetStderr(false);
    engine::Log::AddListener([this](engine::LogLevel level, const std::string& text) {
      std::lock_guard lock(logMutex);  // the ads stand-in logs from its own thread
      logLines.push_back({level, text});
    });
    dir = scratch.emplace("test").path();
    // Whatever a test stores outside the settings file (the games stand-in's scores) stays in its folder.
    ::setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    MakeEngine();
  }

  void TearDown() override {
    eng.reset();
    gamelib::InstanceRegistry::ResetAll();
    engine::Log::Reset();
    scratch.reset();
  }

  // Builds (or rebuilds, keeping the settings file) the engine.
  void MakeEngine(int deviceLanguage = 10, std::uint64_t seed = 1) {
    eng.reset();
    gamelib::InstanceRegistry::ResetAll();
    auto backendPtr = std::make_unique<engine::HeadlessBackend>(1.0 / 60);
    backend = backendPtr.get();
    engine::EngineOptions options;
    options.assetRoot = NUMBROOK_TEST_ASSETS;
    options.settingsPath = SettingsPath();
    options.seed = seed;
    options.deviceLanguage = deviceLanguage;
    eng = std::make_unique<engine::Engine>(std::move(backendPtr), std::make_unique<engine::SdlAssetLoader>(), options);
  }

  std::string SettingsPath() const { return (dir / "settings").string(); }
  engine::World& world() { return eng->world(); }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) eng->Step();
  }
  // A press and release at the centre of the object, delivered in the next frame.
  void Tap(const engine::GameObject& object) {
    engine::Vec2 c = object.WorldRect().Center();
    eng->QueuePointer({engine::PointerPhase::Down, c});
    eng->QueuePointer({engine::PointerPhase::Up, c});
  }
  bool Logged(const std::string& text) const { return LoggedCount(text) > 0; }
  // The object a query names; a missing one fails the test rather than reading as hidden.
  engine::GameObject& Find(const std::string& query) {
    engine::GameObject* o = world().Find(query);
    if (!o) throw std::runtime_error("no object " + query);
    return *o;
  }
  std::string TextOf(const std::string& query) {
    auto* label = Find(query).GetComponentInChildren<engine::Text>();
    return label ? label->text : "";
  }
  bool Shown(const std::string& query) { return Find(query).ActiveInHierarchy(); }
  int LoggedCount(const std::string& text) const {
    std::lock_guard lock(logMutex);
    int n = 0;
    for (auto& l : logLines) n += l.text == text;
    return n;
  }

  struct Line {
    engine::LogLevel level;
    std::string text;
  };
  mutable std::mutex logMutex;
  std::vector<Line> logLines;
  std::optional<ScratchDir> scratch;
  std::filesystem::path dir;  // the scratch folder's
  engine::HeadlessBackend* backend = nullptr;
  std::unique_ptr<engine::Engine> eng;
};

}  // namespace testing_support
