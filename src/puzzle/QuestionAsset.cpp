#include "puzzle/QuestionAsset.h"

#include "engine/resources/Resources.h"

namespace slide {

engine::Routine QuestionAsset::Load(engine::Resources& resources) {
  QuestionImage = resources.LoadPicture(kImagePath);
  co_return;
}

}  // namespace slide
