#pragma once

#include <exception>
#include <span>
#include <string_view>

struct lua_State;

namespace SYS::ScriptSystem {

// Where program code meets the interpreter, a Lua error is a longjmp that skips destructors, and a C++
// exception must not cross the interpreter's frames. A HostError runs the C++ part (which raises no Lua error)
// and keeps the message of what it threw in a plain buffer, so that the Lua error is raised only once every
// C++ object is gone.
class HostError {
 public:
  // Runs `body`; false, with the message kept, when it threw.
  template <class Body>
  bool Run(Body&& body) noexcept {
    try {
      body();
      return true;
    } catch (const std::exception& e) {
      Keep(e.what());
    } catch (...) {
      Keep("unknown program error");
    }
    return false;
  }
  // Raises the kept message as a Lua error, with the script position where the host function was called.
  [[noreturn]] void Raise(lua_State* L) const;
  // Pushes copies of the strings, whose memory C++ objects own, without raising: false, with the error
  // object pushed instead, when the interpreter's memory ran out. A host function has room for a few
  // (LUA_MINSTACK values) without asking for more.
  static bool PushStrings(lua_State* L, std::span<const std::string_view> strings) noexcept;

 private:
  void Keep(const char* message) noexcept;

  char message_[512];  // written by Keep before Raise reads it; left as it is on the common, quiet path
};

}  // namespace SYS::ScriptSystem
