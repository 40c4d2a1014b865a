#include "script/LuaContext.h"

#include <algorithm>
#include <lua.hpp>
#include <stdexcept>

#include "engine/core/Log.h"
#include "script/LuaHostCall.h"
#include "script/ScriptAssetLoader.h"

namespace SYS::ScriptSystem {

namespace {

constexpr const char* kLoadedModules = "SYS.loaded";
constexpr std::int64_t kHookInterval = 1000;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

using Body = std::function<void(lua_State*)>;

// Text only: precompiled chunks can break the interpreter's memory safety. Editors may save a byte-order mark.
int LoadText(lua_State* L, std::string_view text, const std::string& name) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return luaL_loadbufferx(L, text.data(), text.size(), ("=" + name).c_str(), "t");
}

// The script-visible `load`, held to text chunks whatever mode the script asks for.
int LoadTextOnly(lua_State* L) {
  int n = lua_gettop(L);
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_pushvalue(L, 1);
  lua_pushvalue(L, 2);
  lua_pushliteral(L, "t");
  if (n >= 4) lua_pushvalue(L, 4);  // an explicit nil environment differs from none
  lua_call(L, n >= 4 ? 4 : 3, LUA_MULTRET);
  return lua_gettop(L) - n;
}

void OpenLibraries(lua_State* L) {
  const luaL_Reg libs[] = {{LUA_GNAME, luaopen_base},       {LUA_COLIBNAME, luaopen_coroutine},
                           {LUA_TABLIBNAME, luaopen_table}, {LUA_STRLIBNAME, luaopen_string},
                           {LUA_MATHLIBNAME, luaopen_math}, {LUA_UTF8LIBNAME, luaopen_utf8}};
  for (const auto& lib : libs) {
    luaL_requiref(L, lib.name, lib.func, 1);
    lua_pop(L, 1);
  }
  // These read files directly, past the module loader.
  for (const char* name : {"dofile", "loadfile"}) {
    lua_pushnil(L);
    lua_setglobal(L, name);
  }
  lua_getglobal(L, "load");
  lua_pushcclosure(L, LoadTextOnly, 1);
  lua_setglobal(L, "load");
  lua_getglobal(L, LUA_STRLIBNAME);
  lua_pushnil(L);
  lua_setfield(L, -2, "dump");
  lua_pop(L, 1);
}

void SeedRandom(lua_State* L, std::uint64_t seed) {
  lua_getglobal(L, LUA_MATHLIBNAME);
  lua_getfield(L, -1, "randomseed");
  lua_pushinteger(L, static_cast<lua_Integer>(seed));
  lua_call(L, 1, 0);
  lua_pop(L, 1);
}

// The message handler of protected calls: the error as text (through tostring), with a traceback.
int Traceback(lua_State* L) {
  luaL_traceback(L, L, luaL_tolstring(L, 1, nullptr), 1);
  return 1;
}

int RunBody(lua_State* L) {
  const Body& body = *static_cast<const Body*>(lua_touserdata(L, 1));
  lua_remove(L, 1);
  std::string error;
  try {
    body(L);
    return 0;
  } catch (const std::exception& e) {
    error = e.what();
  }
  return luaL_error(L, "%s", error.c_str());
}

int Panic(lua_State* L) {
  engine::Log::Error(std::string("Lua panic: ") + (lua_type(L, -1) == LUA_TSTRING ? lua_tostring(L, -1) : "?"));
  return 0;
}

}  // namespace

LuaContext::LuaContext(const ScriptLimits& limits)
    : limits_(limits), allocator_(limits.memoryCap), L_(lua_newstate(&LuaAllocator::Allocate, &allocator_)) {
  if (!L_) throw std::bad_alloc();
  *static_cast<LuaContext**>(lua_getextraspace(L_)) = this;  // threads copy it
  lua_atpanic(L_, Panic);
  lua_setwarnf(L_, Warn, this);
  try {
    Setup();
  } catch (...) {
    lua_close(L_);
    throw;
  }
}

LuaContext::~LuaContext() { lua_close(L_); }

void LuaContext::Setup() {
  Arm(L_);
  ProtectOrThrow([this](lua_State* L) {
    OpenLibraries(L);
    SeedRandom(L, limits_.randomSeed);
    LuaHostCall::RegisterType(L);
    lua_newtable(L);
    lua_setfield(L, LUA_REGISTRYINDEX, kLoadedModules);
    lua_register(L, "print", &LuaContext::Print);
    lua_register(L, "require", &LuaContext::Require);
  });
}

LuaContext& LuaContext::Self(lua_State* L) { return **static_cast<LuaContext**>(lua_getextraspace(L)); }

bool LuaContext::Protect(const Body& body, std::string* error) {
  int base = lua_gettop(L_);
  lua_pushcfunction(L_, Traceback);
  lua_pushcfunction(L_, RunBody);
  lua_pushlightuserdata(L_, const_cast<Body*>(&body));
  int status = lua_pcall(L_, 1, 0, base + 1);
  if (status != LUA_OK && error)
    *error = lua_type(L_, -1) == LUA_TSTRING ? lua_tostring(L_, -1) : "script error (no message)";
  lua_settop(L_, base);
  return status == LUA_OK;
}

void LuaContext::ProtectOrThrow(const Body& body) {
  std::string error;
  if (!Protect(body, &error)) throw std::runtime_error(Named(error));
}

// Errors without a position (out of memory, a non-string error object) still say which script failed.
std::string LuaContext::Named(std::string message) const {
  return message.starts_with(name_ + ":") ? message : name_ + ": " + message;
}

void LuaContext::Arm(lua_State* thread) {
  executed_ = 0;
  int interval = HookInterval();
  lua_sethook(L_, CountHook, LUA_MASKCOUNT, interval);
  if (thread != L_) lua_sethook(thread, CountHook, LUA_MASKCOUNT, interval);
}

int LuaContext::HookInterval() const {
  return static_cast<int>(std::clamp<std::int64_t>(limits_.instructionBudget, 1, kHookInterval));
}

void LuaContext::CountHook(lua_State* L, lua_Debug* /*ar*/) {
  LuaContext& self = Self(L);
  self.executed_ += self.HookInterval();
  if (self.executed_ < self.limits_.instructionBudget) return;
  // From here every instruction fails, so a script cannot catch the error and go on.
  lua_sethook(L, CountHook, LUA_MASKCOUNT, 1);
  luaL_where(L, 0);  // in a hook, level 0 is the script that is running
  lua_pushfstring(L, "script ran too long: more than %I instructions in one step",
                  static_cast<lua_Integer>(self.limits_.instructionBudget));
  lua_concat(L, 2);
  lua_error(L);
}

void LuaContext::Warn(void* ud, const char* message, int tocont) {
  auto& self = *static_cast<LuaContext*>(ud);
  self.warning_ += message;
  if (tocont) return;
  if (!self.warning_.starts_with('@')) engine::Log::Warning("script warning: " + self.warning_);  // '@': control
  self.warning_.clear();
}

void LuaContext::Execute(std::string_view text, const std::string& chunkName) {
  name_ = chunkName;
  Arm(L_);
  ProtectOrThrow([&](lua_State* L) {
    if (LoadText(L, text, chunkName) != LUA_OK) lua_error(L);
    lua_call(L, 0, 0);
  });
}

bool LuaContext::IsFunction(const std::string& global) {
  bool function = false;
  ProtectOrThrow([&](lua_State* L) { function = lua_getglobal(L, global.c_str()) == LUA_TFUNCTION; });
  return function;
}

void LuaContext::StoreObject(const std::string& name, std::shared_ptr<ScriptObject> object) {
  auto methods = object->Methods();
  ProtectOrThrow([&](lua_State* L) {
    lua_newtable(L);
    for (auto& method : methods) {
      LuaHostCall::PushFunction(L, object, name + "." + method.name, std::move(method.call));
      lua_setfield(L, -2, method.name.c_str());
    }
    lua_setglobal(L, name.c_str());
  });
}

std::unique_ptr<LuaThread> LuaContext::NewThread(const std::string& function) {
  lua_State* thread = nullptr;
  int ref = LUA_NOREF;
  ProtectOrThrow([&](lua_State* L) {
    if (lua_getglobal(L, function.c_str()) != LUA_TFUNCTION) return;
    thread = lua_newthread(L);
    lua_pushvalue(L, -2);
    lua_xmove(L, thread, 1);
    ref = luaL_ref(L, LUA_REGISTRYINDEX);  // keeps the thread from being collected
  });
  if (!thread) return nullptr;
  return std::make_unique<LuaThread>(*this, L_, thread, ref);
}

std::string LuaContext::ErrorText(lua_State* thread) {
  std::string text = lua_type(thread, -1) == LUA_TSTRING ? lua_tostring(thread, -1) : "script error";
  // Making the text may itself fail (out of memory, a failing __tostring); the bare message is left then.
  Protect([&](lua_State* L) {
    lua_xmove(thread, L, 1);
    luaL_traceback(L, thread, luaL_tolstring(L, -1, nullptr), 0);
    text = lua_tostring(L, -1);
  });
  return Named(text);
}

int LuaContext::Print(lua_State* L) {
  std::string line;
  for (int i = 1, n = lua_gettop(L); i <= n; ++i) {
    if (i > 1) line += '\t';
    size_t length = 0;
    const char* text = luaL_tolstring(L, i, &length);
    line.append(text, length);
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
  if (LoadText(L, text, file) != LUA_OK) return lua_error(L);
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
