/*
 * Brackets each lua_resume of a live thread between the context's BeginStep and EndStep, and
 * throws a script failure only after the step is closed.
 */
#include "script/LuaThread.h"

#include <lua.hpp>
#include <stdexcept>
#include <string>

#include "script/LuaContext.h"

namespace SYS::ScriptSystem {

// Releases the registry slot through the owner state, which must therefore still be open.
LuaThread::~LuaThread() { luaL_unref(owner_, LUA_REGISTRYINDEX, ref_); }

void LuaThread::Resume() {
  if (dead_) return;
  context_.BeginStep(thread_);
  int results = 0;
  int status = lua_resume(thread_, owner_, 0, &results);
  if (status == LUA_YIELD) {
    lua_pop(thread_, results);  // what a yield hands to its resumer; the player needs none of it
    context_.EndStep();
    return;
  }
  dead_ = true;
  std::string error = status == LUA_OK ? "" : context_.ErrorText(thread_);
  context_.EndStep();
  if (status != LUA_OK) throw std::runtime_error(error);
}

std::string LuaThread::Where() const {
  lua_Debug ar;
  // Level 0 is the innermost call; C functions report line -1, so the walk goes outward to the
  // first script line.
  for (int level = 0; lua_getstack(thread_, level, &ar); ++level) {
    lua_getinfo(thread_, "Sl", &ar);
    if (ar.currentline > 0) return std::string(ar.short_src) + ":" + std::to_string(ar.currentline);
  }
  return "";
}

}  // namespace SYS::ScriptSystem
