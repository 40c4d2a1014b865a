/*
 * Draws a label's string in its style, skipping empty or fully transparent text, and relabels
 * through a reference that may be empty.
 */
#include "engine/ui/Text.h"

#include "engine/render/Renderer.h"

namespace engine {

void Text::Draw(Renderer& renderer, const RectF& rect, float alpha) {
  Color c = DrawColor(alpha);
  if (!text.empty() && c.a > 0) renderer.DrawText(text, style, rect, c);
}

void SetText(const Ref<Text>& label, std::string text) {
  if (auto* l = label.Get()) l->text = std::move(text);
}

}  // namespace engine
