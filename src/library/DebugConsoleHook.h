#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/streams/Subscription.h"

namespace engine {
class Renderer;
}

namespace gamelib {

// Shows the latest error lines of the log at the top of the screen, over everything else on a dark backing,
// for checking a build on a device or a stage script as it is written. Long lines wrap, tabs line up, and when
// the messages need more lines than it shows, the newest stay. It works wherever it sits in the scene, while
// its object is active.
class DebugConsoleHook : public engine::Component {
 public:
  static constexpr size_t kMaxMessages = 23;
  static constexpr size_t kMaxLines = 20;
  static constexpr float kFontSize = 30;  // canvas pixels
  static constexpr float kLineStep = 38;
  static constexpr float kMargin = 16;

  void Awake() override;
  void OnDestroy() override;

  void HandleLog(const std::string& logText, const std::string& stackTrace, engine::LogLevel type);
  // Forgets every message (what they said no longer holds, as after a script is replaced).
  void Clear();
  const std::deque<std::string>& Messages() const { return messages; }

 private:
  void LayOut();
  void DrawGui(engine::Renderer& renderer) const;

  std::deque<std::string> messages;
  std::vector<std::string> lines_;  // what is drawn, laid out when a message comes
  engine::Log::ListenerId listener_ = -1;
};

}  // namespace gamelib
