#pragma once

namespace SYS::ScriptSystem {

class IScriptPlayer;
class LuaContext;

// Supplied by the engine's user: installs its game commands into every new script context. It is told the
// player that owns the context, so that commands which wait can hand that player their resume predicate.
class ILuaCommandRegister {
 public:
  virtual ~ILuaCommandRegister() = default;
  virtual void Register(LuaContext& context, IScriptPlayer& player) = 0;
};

}  // namespace SYS::ScriptSystem
