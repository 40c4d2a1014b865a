#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/backend/Backend.h"
#include "engine/headless/HeadlessMixer.h"
#include "engine/media/FontLibrary.h"

namespace engine {

// The backend for tests and automation: no window, a fixed frame time, and only the events code queues.
class HeadlessBackend final : public Backend {
 public:
  explicit HeadlessBackend(double frameSeconds = 1.0 / 60, int screenshotWidth = 540, int screenshotHeight = 960);

  void Queue(PointerEvent event) { pending_.pointers.push_back(event); }
  void Queue(KeyEvent event) { pending_.keys.push_back(event); }
  // What an input method would show as it composes ("" when it is done).
  void QueueComposition(std::string text) { pending_.composition = std::move(text); }
  void QueueBackground(bool background) { pending_.background = background; }
  void QueueQuit() { pending_.quit = true; }

  void Poll(BackendEvents& out) override;
  double FrameSeconds() override { return frameSeconds_; }
  void Present(const DrawFunction&) override {}
  WriteResult Screenshot(const std::string& path, const DrawFunction& draw) override;
  Mixer& GetMixer() override { return mixer_; }
  // No browser here: the link stays in the services' record, where tests and the automation read it.
  bool OpenUrl(const std::string&) override { return true; }
  bool IsHeadless() const override { return true; }

 private:
  double frameSeconds_;
  int screenshotWidth_, screenshotHeight_;
  BackendEvents pending_;
  HeadlessMixer mixer_;
  std::shared_ptr<FontLibrary> fonts_;
};

}  // namespace engine
