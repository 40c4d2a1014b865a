#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace numbrook {

// The operator slot between the two numbers of a question: shows one operator image, or none.
class NumbrookOperator : public engine::Component {
 public:
  // One image per operator index: 0 plus, 1 minus, 2 times, 3 divide.
  explicit NumbrookOperator(std::vector<engine::Ref<engine::Image>> operatorImgs)
      : m_operatorImgs(std::move(operatorImgs)) {}

  int OperatorIndex = 0;

  void Awake() override { SetEmpty(); }
  // Hides every image; OperatorIndex keeps its value.
  void SetEmpty();
  // Shows the image of `index` and remembers it; an index outside the images does nothing.
  void SetOperatorByIndex(int index);

 private:
  std::vector<engine::Ref<engine::Image>> m_operatorImgs;
};

}  // namespace numbrook
