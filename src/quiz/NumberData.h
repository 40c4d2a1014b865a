#pragma once

#include <vector>

#include "engine/render/Picture.h"

namespace numbrook {

// The pictures of the digits 0 to 9: entry d shows digit d.
class NumberData {
 public:
  explicit NumberData(std::vector<engine::PicturePtr> numberSprites) : m_numberSprites(std::move(numberSprites)) {}

  // The picture at `index`, or none outside the array.
  engine::PicturePtr GetSprite(int index) const;

 private:
  std::vector<engine::PicturePtr> m_numberSprites;
};

}  // namespace numbrook
