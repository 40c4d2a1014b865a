#include "frame/ui/DragScroll.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// Generous, so the last line is never out of reach.
constexpr float kLineHeight = 1.3f;
constexpr float kLatinWidth = 0.6f;  // of the font size; other characters take a full square

float EstimateHeight(const std::string& text, float size, float width) {
  int lines = 0;
  float lineWidth = 0;
  auto endLine = [&] {
    lines += std::max(1, static_cast<int>(std::ceil(lineWidth / std::max(width, 1.0f))));
    lineWidth = 0;
  };
  for (unsigned char c : text) {
    if (c == '\n') {
      endLine();
    } else if (c < 0x80) {
      lineWidth += kLatinWidth * size;
    } else if ((c & 0xC0) != 0x80) {  // the first byte of a character outside ASCII
      lineWidth += size;
    }
  }
  endLine();
  return lines * size * kLineHeight;
}

}  // namespace

void DragScroll::LateUpdate() {
  if (const engine::Text* text = content.Get(); text && text->text != fitted_) Fit();
}

float DragScroll::MaxOffset() const {
  const engine::Text* text = content.Get();
  if (!text) return 0;
  return std::max(0.0f, text->gameObject().rect.sizeDelta.y - gameObject().WorldRect().h);
}

void DragScroll::OnDrag(engine::Vec2 pos) {
  MoveBy(lastY_ - pos.y);
  lastY_ = pos.y;
}

void DragScroll::OnScroll(float dy) { MoveBy(dy); }

void DragScroll::MoveBy(float dy) {
  offset_ = std::clamp(offset_ + dy, 0.0f, MaxOffset());
  Place();
}

void DragScroll::Fit() {
  engine::Text* text = content.Get();
  if (!text) return;
  fitted_ = text->text;
  float width = gameObject().WorldRect().w;
  // Top-anchored, as wide as the view, as tall as its lines.
  text->gameObject().rect = {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, EstimateHeight(fitted_, text->style.size, width)}};
  offset_ = 0;
  Place();
}

void DragScroll::Place() {
  if (engine::Text* text = content.Get()) text->gameObject().rect.anchoredPosition.y = -offset_;
}

}  // namespace game
