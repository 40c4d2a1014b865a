/*
 * Passes each registration on to the STG command set, adding the stored clock reference, which
 * must stay valid.
 */
#include "shooter/LuaCommandRegisterStg01.h"

#include "shooter/LuaCommandSTG.h"

namespace stg01 {

void LuaCommandRegisterStg01::Register(SYS::ScriptSystem::LuaContext& context,
                                       SYS::ScriptSystem::IScriptPlayer& player) {
  LuaCommandSTG::RegisterCommand(context, player, m_clock);
}

}  // namespace stg01
