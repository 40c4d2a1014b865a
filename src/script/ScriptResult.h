#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "script/ScriptArgs.h"
#include "script/ScriptValue.h"

namespace SYS::ScriptSystem {

// What a command hands back to the interpreter: values for the script, or a request to suspend the calling
// script thread, carrying values for whoever resumed it.
struct ScriptResult {
  std::vector<ScriptValue> values;
  bool yield = false;

  static ScriptResult Values(std::vector<ScriptValue> v) { return {std::move(v), false}; }
  static ScriptResult YieldRequest(std::vector<ScriptValue> v) { return {std::move(v), true}; }
};

using HostFunction = std::function<ScriptResult(const ScriptArgs&)>;

// One operation of a command object: scripts call it as Global.Name(...).
struct ScriptMethod {
  std::string name;
  HostFunction call;
};

}  // namespace SYS::ScriptSystem
