#pragma once

#include <string>

#include "engine/core/Graphic.h"
#include "engine/render/TextStyle.h"

namespace engine {

// A text label. It catches no taps unless asked to.
class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }

  std::string text;
  TextStyle style;

  void Draw(Renderer& renderer, const RectF& rect, float alpha) override;
};

// Relabels a label that may have gone.
void SetText(const Ref<Text>& label, std::string text);

}  // namespace engine
