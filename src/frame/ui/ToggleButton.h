#pragma once

#include <cstdint>

#include "engine/ui/Button.h"

namespace game {

// A push button that knows its place in a tab group and whether it is the selected tab.
class ToggleButton : public engine::Button {
 public:
  std::int32_t ButtonId = 0;
  bool ToggleOn = false;
};

}  // namespace game
