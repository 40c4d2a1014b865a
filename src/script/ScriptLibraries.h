#pragma once

#include <cstdint>

struct lua_State;

namespace SYS::ScriptSystem {

// The standard libraries a script gets: base, coroutine, string, table, math and utf8, and nothing that
// reaches files. Each function whose one call can do unbounded work is replaced by a bounded form or has its
// work counted against the step's budget first: pattern matching and string repetition count their steps,
// table moves and sorts their elements, functions over strings their bytes. Finalizers (__gc) are refused,
// since the interpreter runs them outside every budget; an xpcall message handler runs once the failed call
// has unwound, under the budget; chunks load as text only.
class ScriptLibraries {
 public:
  static void Open(lua_State* L, std::uint64_t randomSeed);
};

}  // namespace SYS::ScriptSystem
