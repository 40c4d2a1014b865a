#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "script/LuaAllocator.h"
#include "script/LuaThread.h"
#include "script/ScriptLimits.h"
#include "script/ScriptObject.h"
#include "script/ScriptOutput.h"
#include "script/ScriptResult.h"
#include "script/StepBudget.h"

struct lua_State;

namespace SYS::ScriptSystem {

class ScriptAssetLoader;

// One Lua script context with its own globals. Scripts get the libraries of ScriptLibraries; files are
// reached only through the module loader (`require`), never the file system, and only as text. Every call
// into the interpreter runs protected, within the context's limits: a failing script becomes a
// std::runtime_error carrying the script's name, the line and a traceback. A Lua error is a longjmp, so no
// C++ object with a destructor is alive across a call that can raise one, and no C++ exception crosses the
// interpreter's frames.
class LuaContext {
 public:
  using PrintHandler = std::function<void(const std::string&)>;
  using Clock = std::function<double()>;

  explicit LuaContext(const ScriptLimits& limits = {});
  ~LuaContext();
  LuaContext(const LuaContext&) = delete;
  LuaContext& operator=(const LuaContext&) = delete;

  void SetModuleLoader(std::shared_ptr<ScriptAssetLoader> loader) { loader_ = std::move(loader); }
  void SetPrintHandler(PrintHandler handler) { print_ = std::move(handler); }
  // Seconds against which the script's output is counted; the steady clock until set.
  void SetClock(Clock clock) { clock_ = std::move(clock); }

  // Runs the chunk's top-level statements; the name is the one errors show.
  void Execute(std::string_view text, const std::string& chunkName = "script");
  bool IsFunction(const std::string& global);
  // Scripts then call the object's operations as name.Operation(...).
  void StoreObject(const std::string& name, std::shared_ptr<ScriptObject> object);
  // A new thread that will run the global function when first resumed; null when the global is no function.
  std::unique_ptr<LuaThread> NewThread(const std::string& function);

  // For LuaThread: a step that resumes `thread`, within fresh limits, and its end.
  void BeginStep(lua_State* thread) { budget_.Begin(L_, thread); }
  void EndStep() { budget_.End(); }
  // For LuaThread: the text of the error object on top of a thread that failed, with its traceback.
  std::string ErrorText(lua_State* thread);
  std::size_t MemoryUsed() const { return allocator_.Used(); }
  // Errors without a position (out of memory, a non-string error object) still say which script failed.
  std::string Named(std::string message) const;

  // For host functions and libraries: the context of a script state, and its step's budget.
  static LuaContext& Of(lua_State* L);
  StepBudget& Budget() { return budget_; }

 private:
  using Body = std::function<void(lua_State*)>;

  static int Print(lua_State* L);
  static int Require(lua_State* L);
  static void Warn(void* ud, const char* message, int tocont);
  void Setup();
  // Runs the body inside a protected call on the context's state; false when it raised. The body leaves
  // `results` values, which stay on the stack for the caller to read (and pop) when it succeeded.
  bool Protect(const Body& body, std::string* error = nullptr, int results = 0);
  void ProtectOrThrow(const Body& body);
  // The text that the body leaves on the stack; none when it raised or left no string.
  std::optional<std::string> ProtectText(const Body& body);
  std::string ResolveModule(const std::string& name) const;
  // Sends the output line made so far to the log, within the output's limits.
  void EmitOutput(bool warning);
  void WriteLine(lua_State* L, int count);

  ScriptLimits limits_;
  StepBudget budget_;
  LuaAllocator allocator_;
  lua_State* L_;
  std::shared_ptr<ScriptAssetLoader> loader_;
  PrintHandler print_;
  Clock clock_;
  ScriptOutput output_;
  bool warning_ = false;         // a warning's pieces are being put together
  std::string name_ = "script";  // of the last chunk run, for errors
};

}  // namespace SYS::ScriptSystem
