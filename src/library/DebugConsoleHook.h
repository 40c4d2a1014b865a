#pragma once

#include <deque>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/streams/Subscription.h"

namespace engine {
class Renderer;
}

namespace gamelib {

// Shows the latest error lines of the log over the whole screen, for checking a build on a device.
// It works wherever it sits in the scene, while its object is active.
class DebugConsoleHook : public engine::Component {
 public:
  static constexpr size_t kMaxMessages = 23;

  void Awake() override;
  void OnDestroy() override;

  void HandleLog(const std::string& logText, const std::string& stackTrace, engine::LogLevel type);
  const std::deque<std::string>& Messages() const { return messages; }

 private:
  void DrawGui(engine::Renderer& renderer) const;

  std::deque<std::string> messages;
  engine::Log::ListenerId listener_ = -1;
};

}  // namespace gamelib
