#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace SYS::ScriptSystem {

// One script context with at most one running script thread, stepped once per frame by its engine.
class IScriptPlayer {
 public:
  virtual ~IScriptPlayer() = default;
  virtual bool Destroy() = 0;
  virtual void Reset() = 0;
  virtual void Run(std::span<const std::uint8_t> luaScriptBinary) = 0;
  virtual void Run(std::string_view luaScriptText) = 0;
  // The same, with the name that the script's errors show.
  virtual void Run(std::string_view luaScriptText, const std::string& scriptName) = 0;
  virtual bool IsRunning() const = 0;
  virtual void Update() = 0;
};

}  // namespace SYS::ScriptSystem
