/*
 * Draws a track and a bottom-aligned fill for each share, both placed by Slot and faded by the
 * same alpha.
 */
#include "engine/ui/BarChart.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {

RectF BarChart::Slot(const RectF& rect, std::size_t index, std::size_t count, float gap) {
  const float width = rect.w / static_cast<float>(count);
  // Half the gap goes on each side: a 300 wide rect at x 0 with 3 bars and gap 40 puts slot 1 at x
  // 120, 60 wide.
  return {rect.x + width * static_cast<float>(index) + gap / 2, rect.y, std::max(0.f, width - gap), rect.h};
}

void BarChart::Draw(Renderer& renderer, const RectF& rect, float alpha) {
  Color back = track;
  back.a *= alpha;
  for (std::size_t i = 0; i < shares.size(); ++i) {
    const RectF slot = Slot(rect, i, shares.size(), gap);
    renderer.FillRect(slot, back);
    Color fill = i < colors.size() ? colors[i] * pressTint : DrawColor(1);
    fill.a *= alpha;
    const float height = slot.h * std::clamp(shares[i], 0.f, 1.f);
    if (height > 0) renderer.FillRect({slot.x, slot.y + slot.h - height, slot.w, height}, fill);
  }
}

}  // namespace engine
