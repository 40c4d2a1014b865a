#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace SYS::ScriptSystem {

// A sanitizer build runs a script several times slower; its clock's limit is as many times longer, so that
// what a script may do before the counted limits stop it is the same in every build.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int kBuildSlowdown = 10;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr int kBuildSlowdown = 10;
#else
constexpr int kBuildSlowdown = 1;
#endif
#else
constexpr int kBuildSlowdown = 1;
#endif

// What one script context may use. A script past a limit gets a script error and its player stops; the game
// goes on.
struct ScriptLimits {
  // Lua instructions in one step of a player (running a chunk, or one resume of its thread), library work
  // counted in the same units. No sane stage comes near it; an endless loop reaches it within a fraction of a
  // second.
  std::int64_t instructionBudget = 10'000'000;
  // Wall-clock time of one step, for work that few instructions can do (errors raised in a loop, copies of
  // long strings): past it the step fails as if its budget were spent, so that no script holds a frame.
  std::chrono::milliseconds stepDeadline{40 * kBuildSlowdown};
  // Nested calls of script functions; a deeper recursion fails before its stack makes every call slow.
  int callDepth = 1000;
  // Bytes the context's interpreter may hold at once.
  std::size_t memoryCap = 32u << 20;
  // What the script may write to the log through print and warn: bytes of one line (the rest is cut) and
  // bytes per second of the game's time (lines past it are dropped, and that is said once).
  std::size_t outputLineBytes = 1024;
  std::size_t outputBytesPerSecond = 64u << 10;
  // Seeds math.random, so that a run with the program's seed repeats.
  std::uint64_t randomSeed = 1;
};

}  // namespace SYS::ScriptSystem
