#include "script/LuaHostCall.h"

#include <algorithm>
#include <lua.hpp>
#include <stdexcept>
#include <type_traits>

#include "script/HostError.h"
#include "script/LuaContext.h"

namespace SYS::ScriptSystem::LuaHostCall {

namespace {

constexpr const char* kHostFunctionType = "SYS.HostFunction";

// The closure's upvalue holds a pointer to the slot, null once the slot is freed: a function that outlives
// its slot then fails with an error instead of running freed code.
struct SlotBox {
  HostSlot* slot;
};

SlotBox* SlotOf(lua_State* L, int index) { return static_cast<SlotBox*>(lua_touserdata(L, index)); }

int CollectHostSlot(lua_State* L) {
  SlotBox* box = SlotOf(L, 1);
  delete box->slot;
  box->slot = nullptr;
  return 0;
}

ScriptValue Read(lua_State* L, int i) {
  switch (lua_type(L, i)) {
    case LUA_TNUMBER:
      if (lua_isinteger(L, i)) return static_cast<std::int64_t>(lua_tointeger(L, i));
      return static_cast<double>(lua_tonumber(L, i));
    case LUA_TBOOLEAN:
      return lua_toboolean(L, i) != 0;
    case LUA_TSTRING: {
      size_t length = 0;
      const char* text = lua_tolstring(L, i, &length);  // a string already: nothing to convert, nothing raised
      return std::string(text, length);
    }
    default:
      return std::monostate{};
  }
}

ScriptArgs ReadArgs(lua_State* L, HostSlot& slot) {
  std::vector<ScriptArgs::Arg> args = std::move(slot.spare);
  for (int i = 1, n = lua_gettop(L); i <= n; ++i) args.push_back({Read(L, i), luaL_typename(L, i)});
  return ScriptArgs(slot.command, std::move(args));
}

// Numbers, booleans and nil are pushed without allocating, so without raising; strings may raise.
void Push(lua_State* L, const ScriptValue& value) {
  std::visit(
      [L](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>)
          lua_pushnil(L);
        else if constexpr (std::is_same_v<T, bool>)
          lua_pushboolean(L, v);
        else if constexpr (std::is_same_v<T, std::int64_t>)
          lua_pushinteger(L, static_cast<lua_Integer>(v));
        else if constexpr (std::is_same_v<T, double>)
          lua_pushnumber(L, v);
        else
          lua_pushlstring(L, v.data(), v.size());
      },
      value);
}

int PushValues(lua_State* L) {
  const auto& values = *static_cast<const std::vector<ScriptValue>*>(lua_touserdata(L, 1));
  lua_pop(L, 1);
  for (const auto& v : values) Push(L, v);
  return static_cast<int>(values.size());
}

struct Outcome {
  int count = 0;
  bool yield = false;
  bool raised = false;  // pushing the results failed; the error object is on the stack
};

// Pushes the results; strings inside a protected call, since their allocation may fail while the vector lives.
bool PushAll(lua_State* L, const std::vector<ScriptValue>& values) {
  if (values.size() > 200 || !lua_checkstack(L, static_cast<int>(values.size()) + 2))
    throw std::runtime_error("too many results");
  if (std::none_of(values.begin(), values.end(),
                   [](const auto& v) { return std::holds_alternative<std::string>(v); })) {
    for (const auto& v : values) Push(L, v);
    return true;
  }
  lua_pushcfunction(L, PushValues);
  lua_pushlightuserdata(L, const_cast<std::vector<ScriptValue>*>(&values));
  return lua_pcall(L, 1, LUA_MULTRET, 0) == LUA_OK;
}

// The C++ side of a call. It raises no Lua error: what it throws is caught by the caller's HostError.
Outcome Dispatch(lua_State* L, HostSlot& slot) {
  ScriptArgs args = ReadArgs(L, slot);
  ScriptResult result = slot.call(args);
  slot.spare = std::move(args).Release();
  slot.spare.clear();  // the capacity stays, not copies of the strings a script passed
  Outcome outcome{static_cast<int>(result.values.size()), result.yield, false};
  outcome.raised = !PushAll(L, result.values);
  return outcome;
}

// Nothing with a destructor is alive here when a Lua error or a yield (a longjmp) leaves this frame.
int CallHost(lua_State* L) {
  HostSlot* slot = SlotOf(L, lua_upvalueindex(1))->slot;
  if (!slot) return luaL_error(L, "a command called after its context let it go");
  HostError error;
  Outcome outcome;
  if (!error.Run([&] { outcome = Dispatch(L, *slot); })) error.Raise(L);
  if (outcome.raised) return lua_error(L);
  if (!outcome.yield) return outcome.count;
  // The player resumes only its own thread: a wait inside a script's coroutine would never end.
  if (L != LuaContext::Of(L).Budget().StepThread())
    return luaL_error(L, "%s waits, which only main's own thread can do, not a coroutine inside it",
                      slot->command.c_str());
  return lua_yield(L, outcome.count);
}

}  // namespace

void RegisterType(lua_State* L) {
  luaL_newmetatable(L, kHostFunctionType);
  lua_pushcfunction(L, CollectHostSlot);
  lua_setfield(L, -2, "__gc");
  lua_pop(L, 1);
}

void PushFunction(lua_State* L, std::unique_ptr<HostSlot>& slot) {
  auto* box = static_cast<SlotBox*>(lua_newuserdatauv(L, sizeof(SlotBox), 0));
  box->slot = nullptr;
  luaL_setmetatable(L, kHostFunctionType);
  box->slot = slot.release();  // from here the userdata's finalizer owns it
  lua_pushcclosure(L, CallHost, 1);
}

}  // namespace SYS::ScriptSystem::LuaHostCall
