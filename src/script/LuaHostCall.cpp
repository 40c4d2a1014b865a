#include "script/LuaHostCall.h"

#include <lua.hpp>
#include <new>
#include <type_traits>

namespace SYS::ScriptSystem::LuaHostCall {

namespace {

constexpr const char* kHostFunctionType = "SYS.HostFunction";

// What a host function closure carries: the operation, its name for messages, and the object it belongs to.
struct HostSlot {
  std::shared_ptr<ScriptObject> owner;
  std::string command;
  HostFunction call;
};

int CollectHostSlot(lua_State* L) {
  static_cast<HostSlot*>(luaL_checkudata(L, 1, kHostFunctionType))->~HostSlot();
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
      const char* text = lua_tolstring(L, i, &length);
      return std::string(text, length);
    }
    default:
      return std::monostate{};
  }
}

ScriptArgs ReadArgs(lua_State* L, const std::string& command) {
  std::vector<ScriptArgs::Arg> args;
  for (int i = 1, n = lua_gettop(L); i <= n; ++i) args.push_back({Read(L, i), luaL_typename(L, i)});
  return ScriptArgs(command, std::move(args));
}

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

// Program exceptions must not cross the interpreter's frames: they become script errors. The interpreter's
// own unwinding (errors, yields) is not a std::exception and passes through.
int CallHost(lua_State* L) {
  auto* slot = static_cast<HostSlot*>(lua_touserdata(L, lua_upvalueindex(1)));
  ScriptResult result;
  std::string error;
  bool failed = false;
  try {
    result = slot->call(ReadArgs(L, slot->command));
  } catch (const std::exception& e) {
    error = e.what();
    failed = true;
  }
  if (failed) return luaL_error(L, "%s", error.c_str());
  for (const auto& v : result.values) Push(L, v);
  int count = static_cast<int>(result.values.size());
  return result.yield ? lua_yield(L, count) : count;
}

}  // namespace

void RegisterType(lua_State* L) {
  luaL_newmetatable(L, kHostFunctionType);
  lua_pushcfunction(L, CollectHostSlot);
  lua_setfield(L, -2, "__gc");
  lua_pop(L, 1);
}

void PushFunction(lua_State* L, std::shared_ptr<ScriptObject> owner, std::string command, HostFunction call) {
  new (lua_newuserdatauv(L, sizeof(HostSlot), 0)) HostSlot{std::move(owner), std::move(command), std::move(call)};
  luaL_setmetatable(L, kHostFunctionType);
  lua_pushcclosure(L, CallHost, 1);
}

}  // namespace SYS::ScriptSystem::LuaHostCall
