#pragma once

#include <memory>
#include <string>

#include "script/ScriptObject.h"
#include "script/ScriptResult.h"

struct lua_State;

namespace SYS::ScriptSystem::LuaHostCall {

// Makes the metatable that host functions need; once per context, before any PushFunction.
void RegisterType(lua_State* L);
// Pushes a script function that runs `call`, keeping `owner` alive while scripts can reach it. Arguments and
// results cross as ScriptValues; `command` (Global.Name) is what argument errors name.
void PushFunction(lua_State* L, std::shared_ptr<ScriptObject> owner, std::string command, HostFunction call);

}  // namespace SYS::ScriptSystem::LuaHostCall
