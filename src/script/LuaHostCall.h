#pragma once

#include <memory>
#include <string>
#include <vector>

#include "script/ScriptObject.h"
#include "script/ScriptResult.h"

struct lua_State;

namespace SYS::ScriptSystem::LuaHostCall {

// What a host function closure carries: the operation, its name for messages (Global.Name), and the object
// it belongs to, kept alive while scripts can reach the function.
struct HostSlot {
  std::shared_ptr<ScriptObject> owner;
  std::string command;
  HostFunction call;
  // The storage of the last call's arguments, kept for the next, so that a call allocates none. A call
  // from inside a call finds it taken and makes its own.
  std::vector<ScriptArgs::Arg> spare;
};

// Makes the metatable that host functions need; once per context, before any PushFunction.
void RegisterType(lua_State* L);
// Pushes a script function that runs the slot; arguments and results cross as ScriptValues. Call it inside a
// protected call: it takes the slot only once nothing can fail, so a Lua error on the way leaves it with the
// caller, who frees it.
void PushFunction(lua_State* L, std::unique_ptr<HostSlot>& slot);

}  // namespace SYS::ScriptSystem::LuaHostCall
