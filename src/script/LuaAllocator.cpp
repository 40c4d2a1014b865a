#include "script/LuaAllocator.h"

#include <cstdlib>

#include "script/StepBudget.h"

namespace SYS::ScriptSystem {

namespace {
constexpr std::size_t kLargeRequest = 1u << 20;
}

void* LuaAllocator::Allocate(void* ud, void* ptr, std::size_t osize, std::size_t nsize) {
  // Without a block, Lua passes the kind of object in osize, not a size.
  return static_cast<LuaAllocator*>(ud)->Resize(ptr, ptr ? osize : 0, nsize);
}

void* LuaAllocator::Resize(void* ptr, std::size_t osize, std::size_t nsize) {
  if (nsize == 0) {
    std::free(ptr);
    used_ -= osize;
    return nullptr;
  }
  if (nsize > osize && nsize - osize >= kLargeRequest) budget_.Poll();
  // Lua relies on shrinking never failing.
  if (nsize > osize && nsize - osize > cap_ - used_) {
    budget_.Poll();
    return nullptr;
  }
  void* block = std::realloc(ptr, nsize);
  if (block) used_ = used_ - osize + nsize;
  return block;
}

}  // namespace SYS::ScriptSystem
