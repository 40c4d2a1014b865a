#include "script/LuaContext.h"

#include <chrono>
#include <lua.hpp>
#include <stdexcept>

#include "engine/core/Log.h"
#include "script/HostError.h"
#include "script/LuaHostCall.h"
#include "script/ScriptAssetLoader.h"
#include "script/ScriptLibraries.h"

namespace SYS::ScriptSystem {

namespace {

constexpr const char* kLoadedModules = "SYS.loaded";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Editors may save a byte-order mark.
std::string_view WithoutByteOrderMark(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return text;
}

// Text only: precompiled chunks can break the interpreter's memory safety. `chunkName` is Lua's ("=name").
int LoadText(lua_State* L, std::string_view text, const char* chunkName) {
  return luaL_loadbufferx(L, text.data(), text.size(), chunkName, "t");
}

int Describe(lua_State* L) {
  luaL_tolstring(L, 1, nullptr);
  return 1;
}

// Pushes the error object at `index` as text; its own __tostring may fail, which the text then says.
void PushDescription(lua_State* L, int index) {
  index = lua_absindex(L, index);
  lua_pushcfunction(L, Describe);
  lua_pushvalue(L, index);
  if (lua_pcall(L, 1, 1, 0) == LUA_OK) return;
  const char* why = lua_type(L, -1) == LUA_TSTRING ? lua_tostring(L, -1) : "no message";
  lua_pushfstring(L, "(a %s error object whose __tostring failed: %s)", luaL_typename(L, index), why);
  lua_remove(L, -2);
}

// The message handler of protected calls: the error as text, with a traceback.
int Traceback(lua_State* L) {
  PushDescription(L, 1);
  luaL_traceback(L, L, lua_tostring(L, -1), 1);
  return 1;
}

struct Job {
  const std::function<void(lua_State*)>* body;
  int results;
};

// Nothing with a destructor lives in this frame: a Lua error from the body passes it by longjmp.
int RunBody(lua_State* L) {
  const Job& job = *static_cast<const Job*>(lua_touserdata(L, 1));
  lua_remove(L, 1);
  (*job.body)(L);
  return job.results;
}

int Panic(lua_State* L) {
  engine::Log::Error(std::string("Lua panic: ") + (lua_type(L, -1) == LUA_TSTRING ? lua_tostring(L, -1) : "?"));
  return 0;
}

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

LuaContext::LuaContext(const ScriptLimits& limits)
    : limits_(limits),
      budget_(limits),
      allocator_(limits.memoryCap, budget_),
      L_(lua_newstate(&LuaAllocator::Allocate, &allocator_)),
      clock_(SteadySeconds),
      output_(limits.outputLineBytes, limits.outputBytesPerSecond) {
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
  budget_.Begin(L_, L_);
  std::string error;
  bool ok = Protect(
      [this](lua_State* L) {
        ScriptLibraries::Open(L, limits_.randomSeed);
        LuaHostCall::RegisterType(L);
        lua_newtable(L);
        lua_setfield(L, LUA_REGISTRYINDEX, kLoadedModules);
        lua_register(L, "print", &LuaContext::Print);
        lua_register(L, "require", &LuaContext::Require);
      },
      &error);
  budget_.End();
  if (!ok) throw std::runtime_error(Named(error));
}

LuaContext& LuaContext::Of(lua_State* L) { return **static_cast<LuaContext**>(lua_getextraspace(L)); }

bool LuaContext::Protect(const Body& body, std::string* error, int results) {
  int base = lua_gettop(L_);
  Job job{&body, results};
  lua_pushcfunction(L_, Traceback);
  lua_pushcfunction(L_, RunBody);
  lua_pushlightuserdata(L_, &job);
  int status = lua_pcall(L_, 1, results, base + 1);
  lua_remove(L_, base + 1);  // the message handler
  if (status == LUA_OK) return true;
  if (error) *error = lua_type(L_, -1) == LUA_TSTRING ? lua_tostring(L_, -1) : "script error (no message)";
  lua_settop(L_, base);
  return false;
}

void LuaContext::ProtectOrThrow(const Body& body) {
  int base = lua_gettop(L_);
  std::string error;
  if (!Protect(body, &error)) throw std::runtime_error(Named(error));
  lua_settop(L_, base);
}

std::optional<std::string> LuaContext::ProtectText(const Body& body) {
  int base = lua_gettop(L_);
  if (!Protect(body, nullptr, 1)) return std::nullopt;
  std::optional<std::string> text;
  size_t length = 0;
  if (const char* s = lua_type(L_, -1) == LUA_TSTRING ? lua_tolstring(L_, -1, &length) : nullptr)
    text.emplace(s, length);
  lua_settop(L_, base);
  return text;
}

std::string LuaContext::Named(std::string message) const {
  return message.starts_with(name_ + ":") ? message : name_ + ": " + message;
}

void LuaContext::Execute(std::string_view text, const std::string& chunkName) {
  name_ = chunkName;
  std::string luaName = "=" + chunkName;
  text = WithoutByteOrderMark(text);
  budget_.Begin(L_, L_);
  std::string error;
  bool ok = Protect(
      [&](lua_State* L) {
        budget_.Charge(L, static_cast<std::int64_t>(text.size()) * StepBudget::kUnitsPerSourceByte, 0);
        if (LoadText(L, text, luaName.c_str()) != LUA_OK) lua_error(L);
        lua_call(L, 0, 0);
      },
      &error);
  budget_.End();
  if (!ok) throw std::runtime_error(Named(error));
}

bool LuaContext::IsFunction(const std::string& global) {
  bool function = false;
  ProtectOrThrow([&](lua_State* L) { function = lua_getglobal(L, global.c_str()) == LUA_TFUNCTION; });
  return function;
}

// The slots are made first, on the C++ side: the protected part only hands them to the interpreter.
void LuaContext::StoreObject(const std::string& name, std::shared_ptr<ScriptObject> object) {
  std::vector<std::string> names;
  std::vector<std::unique_ptr<LuaHostCall::HostSlot>> slots;
  for (auto& method : object->Methods()) {
    names.push_back(method.name);
    slots.push_back(std::make_unique<LuaHostCall::HostSlot>(
        LuaHostCall::HostSlot{object, name + "." + method.name, std::move(method.call), {}}));
  }
  ProtectOrThrow([&](lua_State* L) {
    lua_newtable(L);
    for (size_t i = 0; i < slots.size(); ++i) {
      LuaHostCall::PushFunction(L, slots[i]);
      lua_setfield(L, -2, names[i].c_str());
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

// Within the step that failed: an error object whose __tostring loops is stopped by what is left of it. When
// even that fails (no memory left for a traceback), the bare message stays.
std::string LuaContext::ErrorText(lua_State* thread) {
  std::string bare = lua_type(thread, -1) == LUA_TSTRING ? lua_tostring(thread, -1) : "script error";
  auto text = ProtectText([thread](lua_State* L) {
    lua_xmove(thread, L, 1);
    PushDescription(L, -1);
    luaL_traceback(L, thread, lua_tostring(L, -1), 0);
  });
  return Named(text.value_or(bare));
}

int LuaContext::Print(lua_State* L) {
  int n = lua_gettop(L);
  for (int i = 1; i <= n; ++i) {  // may raise (a __tostring): nothing is alive yet
    luaL_tolstring(L, i, nullptr);
    lua_replace(L, i);
  }
  HostError error;
  if (!error.Run([&] { Of(L).WriteLine(L, n); })) error.Raise(L);
  return 0;
}

void LuaContext::WriteLine(lua_State* L, int count) {
  for (int i = 1; i <= count; ++i) {
    if (i > 1) output_.Append("\t");
    size_t length = 0;
    const char* text = lua_tolstring(L, i, &length);  // strings already: nothing raised
    output_.Append(std::string_view(text, length));
  }
  EmitOutput(false);
}

void LuaContext::EmitOutput(bool warning) {
  bool firstDrop = false;
  auto line = output_.Finish(clock_(), firstDrop);
  if (line && warning) engine::Log::Warning("script warning: " + *line);
  if (line && !warning && print_) print_(*line);
  if (firstDrop)
    engine::Log::Warning(
        Named(engine::Format("script output over {0} bytes a second: further print and warn lines are dropped",
                             static_cast<long long>(output_.BytesPerSecond()))));
}

// Called from inside the interpreter: nothing may be thrown from here.
void LuaContext::Warn(void* ud, const char* message, int tocont) {
  auto& self = *static_cast<LuaContext*>(ud);
  if (!self.warning_ && !tocont && message[0] == '@') return;  // a control message, such as "@on"
  try {
    self.warning_ = tocont != 0;
    self.output_.Append(message);
    if (!tocont) self.EmitOutput(true);
  } catch (const std::exception&) {
    self.warning_ = false;
  }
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

// Stack: 1 the module's name, 2 the loaded modules, then the chunk's name and text, pushed from C++.
int LuaContext::Require(lua_State* L) {
  const char* name = luaL_checkstring(L, 1);
  lua_settop(L, 1);
  lua_getfield(L, LUA_REGISTRYINDEX, kLoadedModules);
  if (lua_getfield(L, 2, name) != LUA_TNIL) return 1;
  lua_pop(L, 1);
  HostError error;
  bool pushed = false;
  if (!error.Run([&] {
        LuaContext& self = Of(L);
        if (!self.loader_) throw std::runtime_error("no module loader for '" + std::string(name) + "'");
        std::string file = self.ResolveModule(name);
        std::string text = self.loader_->LoadFile(file);
        std::string chunkName = "=" + file;
        const std::string_view parts[] = {chunkName, WithoutByteOrderMark(text)};
        pushed = HostError::PushStrings(L, parts);
      }))
    error.Raise(L);
  if (!pushed) return lua_error(L);
  size_t length = 0;
  const char* text = lua_tolstring(L, 4, &length);
  Of(L).Budget().Charge(L, static_cast<std::int64_t>(length) * StepBudget::kUnitsPerSourceByte);
  if (LoadText(L, std::string_view(text, length), lua_tostring(L, 3)) != LUA_OK) return lua_error(L);
  lua_pushvalue(L, 1);
  lua_call(L, 1, 1);
  if (lua_isnil(L, -1)) {
    lua_pop(L, 1);
    lua_pushboolean(L, 1);
  }
  lua_pushvalue(L, -1);
  lua_setfield(L, 2, name);
  return 1;
}

}  // namespace SYS::ScriptSystem
