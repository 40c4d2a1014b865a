#pragma once

#include <memory>
#include <string>

#include "engine/runtime/Engine.h"

namespace bench {

// A headless engine on the program's assets, with a fresh service registry, a quiet log and its own settings
// file (named after `settingsName` in the temporary folder).
std::unique_ptr<engine::Engine> MakeHeadlessEngine(const std::string& settingsName);

}  // namespace bench
