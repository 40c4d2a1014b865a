/*
 * Looks up a digit's picture, checking the signed index before its cast to size_t.
 */
#include "quiz/NumberData.h"

namespace numbrook {

engine::PicturePtr NumberData::GetSprite(int index) const {
  if (index < 0 || index >= static_cast<int>(m_numberSprites.size())) return nullptr;
  return m_numberSprites[static_cast<size_t>(index)];
}

}  // namespace numbrook
