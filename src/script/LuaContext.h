#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "script/LuaAllocator.h"
#include "script/LuaThread.h"
#include "script/ScriptLimits.h"
#include "script/ScriptObject.h"
#include "script/ScriptResult.h"

struct lua_State;
struct lua_Debug;

namespace SYS::ScriptSystem {

class ScriptAssetLoader;

// One Lua script context with its own globals. Scripts get the base, coroutine, string, table, math and utf8
// libraries; files are reached only through the module loader (`require`), never the file system, and only
// as text. Every call into the interpreter runs protected, within the context's limits: a failing script
// becomes a std::runtime_error carrying the script's name, the line and a traceback.
class LuaContext {
 public:
  using PrintHandler = std::function<void(const std::string&)>;

  explicit LuaContext(const ScriptLimits& limits = {});
  ~LuaContext();
  LuaContext(const LuaContext&) = delete;
  LuaContext& operator=(const LuaContext&) = delete;

  void SetModuleLoader(std::shared_ptr<ScriptAssetLoader> loader) { loader_ = std::move(loader); }
  void SetPrintHandler(PrintHandler handler) { print_ = std::move(handler); }

  // Runs the chunk's top-level statements; the name is the one errors show.
  void Execute(std::string_view text, const std::string& chunkName = "script");
  bool IsFunction(const std::string& global);
  // Scripts then call the object's operations as name.Operation(...).
  void StoreObject(const std::string& name, std::shared_ptr<ScriptObject> object);
  // A new thread that will run the global function when first resumed; null when the global is no function.
  std::unique_ptr<LuaThread> NewThread(const std::string& function);

  // For LuaThread: starts a fresh instruction budget on `thread` (and the context's own state).
  void Arm(lua_State* thread);
  // For LuaThread: the text of the error object on top of a thread that failed, with its traceback.
  std::string ErrorText(lua_State* thread);
  std::size_t MemoryUsed() const { return allocator_.Used(); }

 private:
  static int Print(lua_State* L);
  static int Require(lua_State* L);
  static void CountHook(lua_State* L, lua_Debug* ar);
  static void Warn(void* ud, const char* message, int tocont);
  static LuaContext& Self(lua_State* L);
  void Setup();
  // Runs the body inside a protected call on the context's state; false when it raised.
  bool Protect(const std::function<void(lua_State*)>& body, std::string* error = nullptr);
  int HookInterval() const;
  void ProtectOrThrow(const std::function<void(lua_State*)>& body);
  std::string ResolveModule(const std::string& name) const;
  std::string Named(std::string message) const;

  ScriptLimits limits_;
  LuaAllocator allocator_;
  lua_State* L_;
  std::shared_ptr<ScriptAssetLoader> loader_;
  PrintHandler print_;
  std::string name_ = "script";  // of the last chunk run, for errors
  std::string warning_;
  std::int64_t executed_ = 0;
};

}  // namespace SYS::ScriptSystem
