#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class RawImage;
}  // namespace engine

namespace slide {

// One tile of the slide puzzle: the picture part it shows and the button that slides it.
class PazzlePiece : public engine::Component {
 public:
  PazzlePiece(engine::Ref<engine::RawImage> img, engine::Ref<engine::Button> btn)
      : img(std::move(img)), btn(std::move(btn)) {}

  engine::RawImage* Img() const { return img.Get(); }
  engine::Button* Btn() const { return btn.Get(); }
  engine::GameObject& Trn() const { return gameObject(); }

  // The home cell, given when the board is built.
  int Index = 0;

 private:
  engine::Ref<engine::RawImage> img;
  engine::Ref<engine::Button> btn;
};

}  // namespace slide
