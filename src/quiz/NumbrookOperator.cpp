/*
 * Shows one operator image by hiding them all first.
 */
#include "quiz/NumbrookOperator.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace numbrook {

void NumbrookOperator::SetEmpty() {
  for (auto& image : m_operatorImgs)
    if (auto* i = image.Get()) i->gameObject().SetActive(false);
}

void NumbrookOperator::SetOperatorByIndex(int index) {
  // Returning before SetEmpty leaves the current image and OperatorIndex as they were.
  if (index < 0 || index >= static_cast<int>(m_operatorImgs.size())) return;
  SetEmpty();
  if (auto* i = m_operatorImgs[static_cast<size_t>(index)].Get()) i->gameObject().SetActive(true);
  OperatorIndex = index;
}

}  // namespace numbrook
