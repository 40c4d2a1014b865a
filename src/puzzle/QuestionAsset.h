#pragma once

#include <string>
#include <utility>

#include "engine/render/Picture.h"
#include "engine/routines/Routine.h"

namespace engine {
class Resources;
}

namespace slide {

// A question: its numbers and pictures. Every question shows the picture at `imagePath`, the standard one
// unless the board's face is another.
class QuestionAsset {
 public:
  static constexpr const char* kImagePath = "Image/D4_Nt6aVUAAxtoa";

  QuestionAsset(int packNo, int questionNo, std::string imagePath = kImagePath)
      : PackNo(packNo), QuestionNo(questionNo), m_imagePath(std::move(imagePath)) {}

  engine::Routine Load(engine::Resources& resources);

  int PackNo;
  int QuestionNo;
  engine::PicturePtr QuestionImage;
  engine::PicturePtr AnswerImage;
  engine::PicturePtr HintImage;
  engine::PicturePtr NoticeImage;

 private:
  std::string m_imagePath;
};

}  // namespace slide
