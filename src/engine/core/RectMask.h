#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips the drawing of its object's children to its rectangle.
class RectMask : public Component {};

}  // namespace engine
