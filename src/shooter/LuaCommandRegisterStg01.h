#pragma once

#include "script/ILuaCommandRegister.h"

namespace stg01 {

// Installs the STG commands into each context of the stage's engine.
class LuaCommandRegisterStg01 : public SYS::ScriptSystem::ILuaCommandRegister {
 public:
  void Register(SYS::ScriptSystem::LuaContext& context, SYS::ScriptSystem::IScriptPlayer& player) override;
};

}  // namespace stg01
