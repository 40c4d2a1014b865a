#include "script/LuaThread.h"

#include <lua.hpp>
#include <stdexcept>
#include <string>

#include "script/LuaContext.h"

namespace SYS::ScriptSystem {

LuaThread::~LuaThread() { luaL_unref(owner_, LUA_REGISTRYINDEX, ref_); }

void LuaThread::Resume() {
  if (dead_) return;
  context_.Arm(thread_);
  int results = 0;
  int status = lua_resume(thread_, owner_, 0, &results);
  if (status == LUA_YIELD) {
    lua_pop(thread_, results);  // what a yield hands to its resumer; the player needs none of it
    return;
  }
  dead_ = true;
  if (status != LUA_OK) throw std::runtime_error(context_.ErrorText(thread_));
}

}  // namespace SYS::ScriptSystem
