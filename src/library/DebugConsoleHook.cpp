#include "library/DebugConsoleHook.h"

#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"
#include "library/ConsoleLayout.h"

namespace gamelib {

namespace {

// The width the font's characters take at most in a line of text, about; the rare wider line of capitals
// runs past the edge rather than wrapping every line too early.
constexpr float kCellWidthEm = 0.55f;
// Opaque: whatever lies under it (the banner's text) would show through as noise between the lines.
constexpr engine::Color kBacking = engine::Color::Rgb(10, 12, 18);

int Columns() {
  return static_cast<int>((engine::World::kCanvasWidth - 2 * DebugConsoleHook::kMargin) /
                          (DebugConsoleHook::kFontSize * kCellWidthEm));
}

}  // namespace

void DebugConsoleHook::Awake() {
  listener_ = engine::Log::AddListener(
      [this](engine::LogLevel level, const std::string& text) { HandleLog(text, std::string(), level); });
  Owned().Add(engine().TopGuiSignal().Subscribe([this](engine::Renderer* renderer) {
    if (IsActiveAndEnabled()) DrawGui(*renderer);
  }));
}

void DebugConsoleHook::OnDestroy() { engine::Log::RemoveListener(listener_); }

void DebugConsoleHook::HandleLog(const std::string& logText, const std::string& /*stackTrace*/, engine::LogLevel type) {
  if (type != engine::LogLevel::Error) return;
  messages.push_back(logText);
  if (messages.size() > kMaxMessages) messages.pop_front();
  LayOut();
}

void DebugConsoleHook::Clear() {
  messages.clear();
  lines_.clear();
}

void DebugConsoleHook::LayOut() {
  lines_.clear();
  for (const std::string& message : messages) {
    std::vector<std::string> lines = ConsoleLayout::Lines(message, Columns());
    lines_.insert(lines_.end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
  }
  if (lines_.size() > kMaxLines) lines_.erase(lines_.begin(), lines_.end() - kMaxLines);
}

void DebugConsoleHook::DrawGui(engine::Renderer& renderer) const {
  if (lines_.empty()) return;
  const float width = engine::World::kCanvasWidth;
  renderer.FillRect({0, 0, width, 2 * kMargin + kLineStep * static_cast<float>(lines_.size())}, kBacking);
  engine::TextStyle style;
  style.size = kFontSize;
  style.align = engine::TextAlign::Left;
  style.valign = engine::TextVAlign::Top;
  style.wrap = false;  // laid out already
  float y = kMargin;
  for (const std::string& line : lines_) {
    renderer.DrawText(line, style, {kMargin, y, width - 2 * kMargin, kLineStep}, engine::Color::White());
    y += kLineStep;
  }
}

}  // namespace gamelib
