#pragma once

#include "engine/render/Picture.h"
#include "engine/routines/Routine.h"

namespace engine {
class Resources;
}

namespace slide {

// A question: its numbers and pictures. Every question shows the same picture for now.
class QuestionAsset {
 public:
  static constexpr const char* kImagePath = "Image/D4_Nt6aVUAAxtoa";

  QuestionAsset(int packNo, int questionNo) : PackNo(packNo), QuestionNo(questionNo) {}

  engine::Routine Load(engine::Resources& resources);

  int PackNo;
  int QuestionNo;
  engine::PicturePtr QuestionImage;
  engine::PicturePtr AnswerImage;
  engine::PicturePtr HintImage;
  engine::PicturePtr NoticeImage;
};

}  // namespace slide
