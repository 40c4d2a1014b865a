#pragma once

#include <vector>

#include "script/ScriptResult.h"

namespace SYS::ScriptSystem {

// A program object that a script context can hold in a global; scripts see its operations as functions of
// that global. The context keeps the object alive as long as a script can still call it.
class ScriptObject {
 public:
  virtual ~ScriptObject() = default;
  virtual std::vector<ScriptMethod> Methods() = 0;
};

}  // namespace SYS::ScriptSystem
