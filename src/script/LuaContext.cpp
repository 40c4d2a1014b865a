#include "script/LuaContext.h"

#include <lua.hpp>

#include <new>
#include <stdexcept>
#include <type_traits>

#include "script/ScriptAssetLoader.h"

namespace SYS::ScriptSystem {

namespace {

constexpr const char* kHostFunctionType = "SYS.HostFunction";
constexpr const char* kLoadedModules = "SYS.loaded";

// What a host function closure carries: the operation, and the object it belongs to kept alive.
struct HostSlot {
  std::shared_ptr<ScriptObject> owner;
  HostFunction call;
};

int CollectHostSlot(lua_State* L) {
  static_cast<HostSlot*>(luaL_checkudata(L, 1, kHostFunctionType))->~HostSlot();
  return 0;
}

ScriptArgs ReadArgs(lua_State* L) {
  ScriptArgs args;
  for (int i = 1, n = lua_gettop(L); i <= n; ++i) {
    switch (lua_type(L, i)) {
      case LUA_TNUMBER: args.emplace_back(lua_tonumber(L, i)); break;
      case LUA_TBOOLEAN: args.emplace_back(lua_toboolean(L, i) != 0); break;
      case LUA_TSTRING: args.emplace_back(std::string(lua_tostring(L, i))); break;
      default: args.emplace_back(std::monostate{});
    }
  }
  return args;
}

void Push(lua_State* L, const ScriptValue& value) {
  std::visit(
      [L](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) lua_pushnil(L);
        else if constexpr (std::is_same_v<T, bool>) lua_pushboolean(L, v);
        else if constexpr (std::is_same_v<T, double>) lua_pushnumber(L, v);
        else lua_pushlstring(L, v.data(), v.size());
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
    result = slot->call(ReadArgs(L));
  } catch (const std::exception& e) {
    error = e.what();
    failed = true;
  }
  if (failed) return luaL_error(L, "%s", error.c_str());
  for (const auto& v : result.values) Push(L, v);
  int count = static_cast<int>(result.values.size());
  return result.yield ? lua_yield(L, count) : count;
}

void OpenLibraries(lua_State* L) {
  const luaL_Reg libs[] = {{LUA_GNAME, luaopen_base},         {LUA_COLIBNAME, luaopen_coroutine},
                           {LUA_TABLIBNAME, luaopen_table},   {LUA_STRLIBNAME, luaopen_string},
                           {LUA_MATHLIBNAME, luaopen_math},   {LUA_UTF8LIBNAME, luaopen_utf8}};
  for (const auto& lib : libs) {
    luaL_requiref(L, lib.name, lib.func, 1);
    lua_pop(L, 1);
  }
  // These read files directly, past the module loader.
  for (const char* name : {"dofile", "loadfile"}) {
    lua_pushnil(L);
    lua_setglobal(L, name);
  }
}

}  // namespace

LuaContext::LuaContext() : L_(luaL_newstate()) {
  if (!L_) throw std::bad_alloc();
  OpenLibraries(L_);
  luaL_newmetatable(L_, kHostFunctionType);
  lua_pushcfunction(L_, CollectHostSlot);
  lua_setfield(L_, -2, "__gc");
  lua_pop(L_, 1);
  lua_newtable(L_);
  lua_setfield(L_, LUA_REGISTRYINDEX, kLoadedModules);
  for (auto [name, fn] : {std::pair{"print", &LuaContext::Print}, std::pair{"require", &LuaContext::Require}}) {
    lua_pushlightuserdata(L_, this);
    lua_pushcclosure(L_, fn, 1);
    lua_setglobal(L_, name);
  }
}

LuaContext::~LuaContext() { lua_close(L_); }

LuaContext& LuaContext::Self(lua_State* L) { return *static_cast<LuaContext*>(lua_touserdata(L, lua_upvalueindex(1))); }

void LuaContext::Execute(std::string_view text, const std::string& chunkName) {
  // Text only: precompiled chunks can break the interpreter's memory safety.
  int status = luaL_loadbufferx(L_, text.data(), text.size(), ("=" + chunkName).c_str(), "t");
  if (status == LUA_OK) status = lua_pcall(L_, 0, 0, 0);
  if (status == LUA_OK) return;
  std::string message = lua_isstring(L_, -1) ? lua_tostring(L_, -1) : "script error";
  lua_pop(L_, 1);
  throw std::runtime_error(message);
}

bool LuaContext::IsFunction(const std::string& global) const {
  bool function = lua_getglobal(L_, global.c_str()) == LUA_TFUNCTION;
  lua_pop(L_, 1);
  return function;
}

void LuaContext::StoreObject(const std::string& name, std::shared_ptr<ScriptObject> object) {
  lua_newtable(L_);
  for (auto& method : object->Methods()) {
    new (lua_newuserdatauv(L_, sizeof(HostSlot), 0)) HostSlot{object, std::move(method.call)};
    luaL_setmetatable(L_, kHostFunctionType);
    lua_pushcclosure(L_, CallHost, 1);
    lua_setfield(L_, -2, method.name.c_str());
  }
  lua_setglobal(L_, name.c_str());
}

std::unique_ptr<LuaThread> LuaContext::NewThread(const std::string& function) {
  if (!IsFunction(function)) return nullptr;
  lua_State* thread = lua_newthread(L_);
  lua_getglobal(thread, function.c_str());
  int ref = luaL_ref(L_, LUA_REGISTRYINDEX);  // keeps the thread from being collected
  return std::make_unique<LuaThread>(L_, thread, ref);
}

int LuaContext::Print(lua_State* L) {
  std::string line;
  for (int i = 1, n = lua_gettop(L); i <= n; ++i) {
    if (i > 1) line += '\t';
    line += luaL_tolstring(L, i, nullptr);
    lua_pop(L, 1);
  }
  if (auto& print = Self(L).print_) print(line);
  return 0;
}

// The first module search pattern whose file the loader has; the first pattern when none has, so that the
// loader reports the missing file.
std::string LuaContext::ResolveModule(const std::string& name) const {
  const auto& patterns = loader_->ModulePaths;
  if (patterns.empty()) return name;
  auto candidate = [&name](std::string pattern) {
    for (size_t at = pattern.find('?'); at != std::string::npos; at = pattern.find('?', at + name.size()))
      pattern.replace(at, 1, name);
    return pattern;
  };
  for (const auto& pattern : patterns)
    if (loader_->ScriptFileExists(candidate(pattern))) return candidate(pattern);
  return candidate(patterns.front());
}

int LuaContext::Require(lua_State* L) {
  LuaContext& self = Self(L);
  std::string name = luaL_checkstring(L, 1);
  lua_getfield(L, LUA_REGISTRYINDEX, kLoadedModules);
  if (lua_getfield(L, -1, name.c_str()) != LUA_TNIL) return 1;
  lua_pop(L, 1);
  std::string file, text, error;
  try {
    if (!self.loader_) throw std::runtime_error("no module loader for '" + name + "'");
    file = self.ResolveModule(name);
    text = self.loader_->LoadFile(file);
  } catch (const std::exception& e) {
    error = e.what();
  }
  if (!error.empty()) return luaL_error(L, "%s", error.c_str());
  if (luaL_loadbufferx(L, text.data(), text.size(), ("=" + file).c_str(), "t") != LUA_OK) return lua_error(L);
  lua_pushstring(L, name.c_str());
  lua_call(L, 1, 1);
  if (lua_isnil(L, -1)) {
    lua_pop(L, 1);
    lua_pushboolean(L, 1);
  }
  lua_pushvalue(L, -1);
  lua_setfield(L, -3, name.c_str());
  return 1;
}

}  // namespace SYS::ScriptSystem
