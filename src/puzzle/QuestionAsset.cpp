/*
 * Fetches the question's picture from the resources within a single step, without waiting.
 */
#include "puzzle/QuestionAsset.h"

#include "engine/resources/Resources.h"

namespace slide {

engine::Routine QuestionAsset::Load(engine::Resources& resources) {
  QuestionImage = resources.LoadPicture(m_imagePath);
  co_return;
}

}  // namespace slide
