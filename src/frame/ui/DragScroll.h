#pragma once

#include <string>

#include "engine/core/PointerTarget.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

// Lets the player drag (or scroll with the wheel) a text that is taller than its clipped view up and down. The text's
// height is estimated from its lines and the font size, and refitted whenever the text changes (a language switch).
class DragScroll : public engine::PointerTarget {
 public:
  engine::Ref<engine::Text> content;  // a child of this view

  void Start() override { Fit(); }
  void LateUpdate() override;
  void OnPointerDown(engine::Vec2 pos) override { lastY_ = pos.y; }
  void OnDrag(engine::Vec2 pos) override;
  void OnScroll(float dy) override;

  float Offset() const { return offset_; }
  float MaxOffset() const;

 private:
  void Fit();
  void MoveBy(float dy);
  void Place();

  std::string fitted_;
  float offset_ = 0;
  float lastY_ = 0;
};

}  // namespace game
