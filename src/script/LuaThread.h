#pragma once

struct lua_State;

namespace SYS::ScriptSystem {

// A suspendable script thread (what Lua calls a coroutine). It must not outlive the context that made it.
class LuaThread {
 public:
  LuaThread(lua_State* owner, lua_State* thread, int ref) : owner_(owner), thread_(thread), ref_(ref) {}
  ~LuaThread();
  LuaThread(const LuaThread&) = delete;
  LuaThread& operator=(const LuaThread&) = delete;

  // Runs the thread with no arguments until it suspends or ends; a script error is thrown as
  // std::runtime_error and leaves the thread dead. Resuming a dead thread does nothing.
  void Resume();
  // Finished, or ended by an error.
  bool IsDead() const { return dead_; }

 private:
  lua_State* owner_;
  lua_State* thread_;
  int ref_;
  bool dead_ = false;
};

}  // namespace SYS::ScriptSystem
