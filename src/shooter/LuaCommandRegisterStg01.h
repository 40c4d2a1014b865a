#pragma once

#include "script/ILuaCommandRegister.h"

namespace engine {
struct Time;
}

namespace stg01 {

// Installs the STG commands into each context of the stage's engine; their waits run on `clock`, the
// engine's time.
class LuaCommandRegisterStg01 : public SYS::ScriptSystem::ILuaCommandRegister {
 public:
  explicit LuaCommandRegisterStg01(const engine::Time& clock) : m_clock(clock) {}

  void Register(SYS::ScriptSystem::LuaContext& context, SYS::ScriptSystem::IScriptPlayer& player) override;

 private:
  const engine::Time& m_clock;
};

}  // namespace stg01
