#pragma once

#include <string>

struct lua_State;

namespace SYS::ScriptSystem {

class LuaContext;

// A suspendable script thread (what Lua calls a coroutine). It must not outlive the context that made it.
class LuaThread {
 public:
  LuaThread(LuaContext& context, lua_State* owner, lua_State* thread, int ref)
      : context_(context), owner_(owner), thread_(thread), ref_(ref) {}
  ~LuaThread();
  LuaThread(const LuaThread&) = delete;
  LuaThread& operator=(const LuaThread&) = delete;

  // Runs the thread with no arguments until it suspends or ends, within a fresh instruction budget; a script
  // error is thrown as std::runtime_error (with the script's traceback) and leaves the thread dead. Resuming
  // a dead thread does nothing.
  void Resume();
  // Finished, or ended by an error.
  bool IsDead() const { return dead_; }
  // Where a suspended thread stands, as "name:line"; empty when no script line is on its stack.
  std::string Where() const;

 private:
  LuaContext& context_;
  lua_State* owner_;
  lua_State* thread_;
  int ref_;
  bool dead_ = false;
};

}  // namespace SYS::ScriptSystem
