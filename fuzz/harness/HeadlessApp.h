#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "app/layout/AppLayout.h"
#include "engine/runtime/Engine.h"
#include "frame/SceneType.h"
#include "support/ScratchDir.h"

namespace fuzz {

// The whole program on the headless engine, started on `first`, with its settings and scores in a scratch
// folder of its own that goes with it. The log stays off the terminal.
class HeadlessApp {
 public:
  HeadlessApp(const app::layout::AppOptions& options, game::eSceneType first);
  ~HeadlessApp();
  HeadlessApp(const HeadlessApp&) = delete;
  HeadlessApp& operator=(const HeadlessApp&) = delete;

  engine::Engine& Engine() { return *engine_; }
  const std::filesystem::path& Folder() const { return scratch_->path(); }
  void Step(int frames);

 private:
  std::optional<testing_support::ScratchDir> scratch_;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace fuzz
