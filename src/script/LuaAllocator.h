#pragma once

#include <cstddef>

namespace SYS::ScriptSystem {

class StepBudget;

// The memory of one interpreter, counted against a cap: past it an allocation fails, which Lua turns into its
// "not enough memory" error for the script. A large or refused request also looks at the step's clock, since
// the work around it (a copy, an emergency collection) can be long for one instruction.
class LuaAllocator {
 public:
  LuaAllocator(std::size_t cap, StepBudget& budget) : cap_(cap), budget_(budget) {}

  // Lua's allocation function; `ud` is the LuaAllocator.
  static void* Allocate(void* ud, void* ptr, std::size_t osize, std::size_t nsize);
  std::size_t Used() const { return used_; }

 private:
  void* Resize(void* ptr, std::size_t osize, std::size_t nsize);

  std::size_t cap_;
  StepBudget& budget_;
  std::size_t used_ = 0;
};

}  // namespace SYS::ScriptSystem
