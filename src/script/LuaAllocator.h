#pragma once

#include <cstddef>

namespace SYS::ScriptSystem {

// The memory of one interpreter, counted against a cap: past it an allocation fails, which Lua turns into its
// "not enough memory" error for the script.
class LuaAllocator {
 public:
  explicit LuaAllocator(std::size_t cap) : cap_(cap) {}

  // Lua's allocation function; `ud` is the LuaAllocator.
  static void* Allocate(void* ud, void* ptr, std::size_t osize, std::size_t nsize);
  std::size_t Used() const { return used_; }

 private:
  void* Resize(void* ptr, std::size_t osize, std::size_t nsize);

  std::size_t cap_;
  std::size_t used_ = 0;
};

}  // namespace SYS::ScriptSystem
