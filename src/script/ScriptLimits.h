#pragma once

#include <cstddef>
#include <cstdint>

namespace SYS::ScriptSystem {

// What one script context may use. A script past a limit gets a script error and its player stops; the game
// goes on.
struct ScriptLimits {
  // Lua instructions in one step of a player (running a chunk, or one resume of its thread). No sane stage
  // comes near it; an endless loop reaches it within a fraction of a second.
  std::int64_t instructionBudget = 10'000'000;
  // Bytes the context's interpreter may hold at once.
  std::size_t memoryCap = 32u << 20;
  // Seeds math.random, so that a run with the program's seed repeats.
  std::uint64_t randomSeed = 1;
};

}  // namespace SYS::ScriptSystem
