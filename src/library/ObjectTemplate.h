#pragma once

#include <functional>

#include "engine/core/GameObject.h"

namespace gamelib {

// A template of scene objects: it builds one fresh copy under the parent it is given, placed locally there,
// and returns it (null when the copy could not be made). An empty template stands for a missing one.
using ObjectTemplate = std::function<engine::GameObject*(engine::GameObject& parent)>;

}  // namespace gamelib
