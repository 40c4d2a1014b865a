#include "quiz/NumbrookNumberImage.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "quiz/NumberData.h"

namespace numbrook {

void NumbrookNumberImage::SetValue(int val) {
  const size_t slots = m_numberImgs.size();
  const std::string text = engine::Format("{0, " + std::to_string(slots) + "}", val);
  for (auto& slot : m_numberImgs)
    if (auto* image = slot.Get()) image->gameObject().SetActive(false);
  // A text longer than the slots is not cut; only the positions that have a slot are drawn.
  for (size_t i = text.size(); i-- > 0;) {
    if (text[i] == ' ' || i >= slots) continue;
    auto* image = m_numberImgs[i].Get();
    if (!image) continue;
    image->sprite = m_numberData ? m_numberData->GetSprite(text[i] - '0') : nullptr;
    image->gameObject().SetActive(true);
  }
}

}  // namespace numbrook
