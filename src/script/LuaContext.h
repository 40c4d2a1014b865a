#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "script/LuaThread.h"
#include "script/ScriptObject.h"
#include "script/ScriptResult.h"

struct lua_State;

namespace SYS::ScriptSystem {

class ScriptAssetLoader;

// One Lua script context with its own globals. Scripts get the base, coroutine, string, table, math and utf8
// libraries; files are reached only through the module loader (`require`), never the file system.
class LuaContext {
 public:
  using PrintHandler = std::function<void(const std::string&)>;

  LuaContext();
  ~LuaContext();
  LuaContext(const LuaContext&) = delete;
  LuaContext& operator=(const LuaContext&) = delete;

  void SetModuleLoader(std::shared_ptr<ScriptAssetLoader> loader) { loader_ = std::move(loader); }
  void SetPrintHandler(PrintHandler handler) { print_ = std::move(handler); }

  // Runs the chunk's top-level statements; a syntax or run-time error is thrown as std::runtime_error.
  void Execute(std::string_view text, const std::string& chunkName = "script");
  bool IsFunction(const std::string& global) const;
  // Scripts then call the object's operations as name.Operation(...).
  void StoreObject(const std::string& name, std::shared_ptr<ScriptObject> object);
  // A new thread that will run the global function when first resumed; null when the global is no function.
  std::unique_ptr<LuaThread> NewThread(const std::string& function);

 private:
  static int Print(lua_State* L);
  static int Require(lua_State* L);
  static LuaContext& Self(lua_State* L);
  std::string ResolveModule(const std::string& name) const;

  lua_State* L_;
  std::shared_ptr<ScriptAssetLoader> loader_;
  PrintHandler print_;
};

}  // namespace SYS::ScriptSystem
