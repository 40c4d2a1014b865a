#pragma once

#include <chrono>
#include <cstdint>

#include "script/ScriptLimits.h"

struct lua_State;
struct lua_Debug;

namespace SYS::ScriptSystem {

// What one step of a context (running a chunk, or one resume of its thread) may spend: Lua instructions and
// library work against the instruction budget, wall-clock time against the step's deadline, nesting against
// the call depth. Once a limit is passed the step has tripped: every further instruction of it fails, so a
// script cannot catch the error and go on.
class StepBudget {
 public:
  // What compiling a chunk counts, per byte of its source.
  static constexpr std::int64_t kUnitsPerSourceByte = 4;

  explicit StepBudget(const ScriptLimits& limits);

  // Starts a fresh step that runs on `main` (the context's own state) or on `thread`, one of its threads.
  void Begin(lua_State* main, lua_State* thread);
  // Past the step, nothing is polled: the threads may be collected.
  void End() { active_ = false; }
  // Counts library work of a host function, and raises the limit's error once the step has tripped, naming
  // the script position `level` calls up (1: the caller of the host function). Call it before the work,
  // with nothing alive that a Lua error would skip.
  void Charge(lua_State* L, std::int64_t units, int level = 1);
  // The same without raising, for work in progress (a pattern match): whether the step may go on.
  bool Spend(std::int64_t units);
  // Raises the tripped limit's error, if one has tripped.
  void RaiseIfTripped(lua_State* L, int level);
  // For the allocator, which must not raise: a large or refused allocation looks at the clock, and past the
  // deadline the step's next instruction fails.
  void Poll();
  // The thread the step resumes (the context's own state while a chunk runs).
  lua_State* StepThread() const { return thread_; }

 private:
  enum class Limit { None, Instructions, Time, Depth };
  using Clock = std::chrono::nanoseconds;

  // The coarse monotonic clock: a few milliseconds of resolution are plenty for a deadline of tens, and
  // reading it costs a fraction of a precise reading, which every step makes.
  static Clock Now();

  static void CountHook(lua_State* L, lua_Debug* ar);
  void Check();
  void Trip(Limit limit);
  // Raises the tripped limit's error, naming the script position at that stack level.
  [[noreturn]] void Raise(lua_State* L, int level) const;

  ScriptLimits limits_;
  int interval_;
  std::int64_t executed_ = 0;
  std::int64_t nextClockCheck_ = 0;
  Clock deadline_{};
  Limit tripped_ = Limit::None;
  bool active_ = false;
  lua_State* main_ = nullptr;
  lua_State* thread_ = nullptr;
};

}  // namespace SYS::ScriptSystem
