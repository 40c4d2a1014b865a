#include "script/LuaThread.h"

#include <lua.hpp>

#include <stdexcept>
#include <string>

namespace SYS::ScriptSystem {

LuaThread::~LuaThread() { luaL_unref(owner_, LUA_REGISTRYINDEX, ref_); }

void LuaThread::Resume() {
  if (dead_) return;
  int results = 0;
  int status = lua_resume(thread_, owner_, 0, &results);
  if (status == LUA_YIELD) {
    lua_pop(thread_, results);  // what a yield hands to its resumer; the player needs none of it
    return;
  }
  dead_ = true;
  if (status == LUA_OK) return;
  std::string message = lua_isstring(thread_, -1) ? lua_tostring(thread_, -1) : "script error";
  lua_pop(thread_, 1);
  throw std::runtime_error(message);
}

}  // namespace SYS::ScriptSystem
