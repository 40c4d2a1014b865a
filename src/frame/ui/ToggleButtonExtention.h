#pragma once

#include <cstdint>

#include "engine/streams/Observable.h"

namespace game {

class ToggleButton;

struct ToggleButtonExtention {
  // The button's clicks: each one first inverts its ToggleOn, then delivers its ButtonId.
  static engine::Observable<std::int32_t> OnClickAsObservable(ToggleButton& btn);
};

}  // namespace game
