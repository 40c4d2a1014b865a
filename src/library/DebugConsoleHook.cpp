#include "library/DebugConsoleHook.h"

#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"

namespace gamelib {

namespace {

// Lines are laid out on a 1152 x 2048 reference screen and scaled to the real one.
constexpr float kReferenceWidth = 1152;
constexpr float kReferenceHeight = 2048;
constexpr float kFontSize = 40;
constexpr float kLineStep = 90;
constexpr float kLineWidth = 3100;
constexpr float kLineHeight = 70;

}  // namespace

void DebugConsoleHook::Awake() {
  listener_ = engine::Log::AddListener(
      [this](engine::LogLevel level, const std::string& text) { HandleLog(text, std::string(), level); });
  Owned().Add(engine().GuiSignal().Subscribe([this](engine::Renderer* renderer) {
    if (IsActiveAndEnabled()) DrawGui(*renderer);
  }));
}

void DebugConsoleHook::OnDestroy() { engine::Log::RemoveListener(listener_); }

void DebugConsoleHook::HandleLog(const std::string& logText, const std::string& /*stackTrace*/, engine::LogLevel type) {
  if (type != engine::LogLevel::Error) return;
  messages.push_back(logText);
  if (messages.size() > kMaxMessages) messages.pop_front();
}

void DebugConsoleHook::DrawGui(engine::Renderer& renderer) const {
  const float sx = engine::World::kCanvasWidth / kReferenceWidth;
  const float sy = engine::World::kCanvasHeight / kReferenceHeight;
  engine::TextStyle style;
  style.size = kFontSize * sy;
  style.align = engine::TextAlign::Left;
  style.valign = engine::TextVAlign::Top;
  style.wrap = false;
  float y = 0;
  for (const std::string& message : messages) {
    engine::RectF box{0, y * sy, kLineWidth * sx, kLineHeight * sy};
    // A dark copy behind keeps the line readable over any screen.
    renderer.DrawText(message, style, {box.x + 2, box.y + 2, box.w, box.h}, engine::Color::Black());
    renderer.DrawText(message, style, box, engine::Color::White());
    y += kLineStep;
  }
}

}  // namespace gamelib
