/*
 * Holds a C++ failure's message in a fixed buffer until it is raised, and pushes strings through a
 * protected call.
 */
#include "script/HostError.h"

#include <cstdlib>
#include <cstring>
#include <lua.hpp>

namespace SYS::ScriptSystem {

namespace {

int PushAll(lua_State* L) {
  const auto& strings = *static_cast<const std::span<const std::string_view>*>(lua_touserdata(L, 1));
  lua_pop(L, 1);
  for (std::string_view s : strings) lua_pushlstring(L, s.data(), s.size());
  return static_cast<int>(strings.size());
}

}  // namespace

void HostError::Keep(const char* message) noexcept {
  // Keeps at most 511 bytes; strncpy does not terminate a longer message.
  std::strncpy(message_, message, sizeof message_ - 1);
  message_[sizeof message_ - 1] = '\0';
}

void HostError::Raise(lua_State* L) const {
  luaL_error(L, "%s", message_);
  std::abort();  // luaL_error does not return
}

bool HostError::PushStrings(lua_State* L, std::span<const std::string_view> strings) noexcept {
  // Neither this push nor the next allocates, so running out of memory can only happen inside
  // lua_pcall.
  lua_pushcfunction(L, PushAll);
  lua_pushlightuserdata(L, &strings);
  return lua_pcall(L, 1, static_cast<int>(strings.size()), 0) == LUA_OK;
}

}  // namespace SYS::ScriptSystem
