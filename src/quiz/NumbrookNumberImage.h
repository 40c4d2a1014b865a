#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace numbrook {

class NumberData;

// A number drawn as a row of digit pictures, right-aligned in its slots.
class NumbrookNumberImage : public engine::Component {
 public:
  NumbrookNumberImage(std::shared_ptr<const NumberData> numberData, std::vector<engine::Ref<engine::Image>> numberImgs)
      : m_numberData(std::move(numberData)), m_numberImgs(std::move(numberImgs)) {}

  // Shows val, which must not be negative nor have more digits than there are slots.
  void SetValue(int val);

 private:
  std::shared_ptr<const NumberData> m_numberData;
  std::vector<engine::Ref<engine::Image>> m_numberImgs;
};

}  // namespace numbrook
