#pragma once

namespace SYS::ScriptSystem {

class LuaContext;

// Supplied by the engine's user: installs its game commands into every new script context.
class ILuaCommandRegister {
 public:
  virtual ~ILuaCommandRegister() = default;
  virtual void Register(LuaContext& context) = 0;
};

}  // namespace SYS::ScriptSystem
