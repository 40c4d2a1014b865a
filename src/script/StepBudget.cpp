#include "script/StepBudget.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <lua.hpp>

#include "script/LuaContext.h"

namespace SYS::ScriptSystem {

namespace {

// Instructions between two calls of the count hook; each call counts them and, now and then, reads the clock.
constexpr std::int64_t kHookInterval = 256;
// Units of work between two looks at the clock from Charge.
constexpr std::int64_t kClockInterval = 4096;

}  // namespace

StepBudget::Clock StepBudget::Now() {
  timespec now{};
#ifdef CLOCK_MONOTONIC_COARSE
  clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
#else
  clock_gettime(CLOCK_MONOTONIC, &now);
#endif
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

StepBudget::StepBudget(const ScriptLimits& limits)
    : limits_(limits),
      interval_(static_cast<int>(std::clamp<std::int64_t>(limits.instructionBudget, 1, kHookInterval))) {}

void StepBudget::Begin(lua_State* main, lua_State* thread) {
  executed_ = 0;
  nextClockCheck_ = kClockInterval;
  deadline_ = Now() + limits_.stepDeadline;
  tripped_ = Limit::None;
  active_ = true;
  main_ = main;
  thread_ = thread;
  lua_sethook(main, CountHook, LUA_MASKCOUNT, interval_);
  if (thread != main) lua_sethook(thread, CountHook, LUA_MASKCOUNT, interval_);
}

void StepBudget::CountHook(lua_State* L, lua_Debug* /*ar*/) {
  StepBudget& self = LuaContext::Of(L).Budget();
  self.executed_ += self.interval_;
  self.Check();
  if (self.tripped_ == Limit::None) {
    lua_Debug ar;
    if (lua_getstack(L, self.limits_.callDepth, &ar)) self.Trip(Limit::Depth);
  }
  if (self.tripped_ == Limit::None) return;
  // From here every instruction of this thread fails.
  lua_sethook(L, CountHook, LUA_MASKCOUNT, 1);
  self.Raise(L, 0);  // in a hook, level 0 is the script that is running
}

void StepBudget::Charge(lua_State* L, std::int64_t units, int level) {
  Spend(units);
  RaiseIfTripped(L, level);
}

bool StepBudget::Spend(std::int64_t units) {
  // Saturating: one request can be as large as the biggest integer.
  executed_ +=
      std::clamp<std::int64_t>(units, 0, limits_.instructionBudget - std::min(executed_, limits_.instructionBudget));
  Check();
  return tripped_ == Limit::None;
}

void StepBudget::RaiseIfTripped(lua_State* L, int level) {
  if (tripped_ == Limit::None) return;
  lua_sethook(L, CountHook, LUA_MASKCOUNT, 1);
  Raise(L, level);
}

void StepBudget::Check() {
  if (tripped_ != Limit::None) return;
  if (executed_ >= limits_.instructionBudget) return Trip(Limit::Instructions);
  if (executed_ < nextClockCheck_) return;
  nextClockCheck_ = executed_ + kClockInterval;
  if (Now() >= deadline_) Trip(Limit::Time);
}

void StepBudget::Poll() {
  if (!active_ || tripped_ != Limit::None || Now() < deadline_) return;
  Trip(Limit::Time);
  lua_sethook(main_, CountHook, LUA_MASKCOUNT, 1);
  if (thread_ != main_) lua_sethook(thread_, CountHook, LUA_MASKCOUNT, 1);
}

void StepBudget::Trip(Limit limit) { tripped_ = limit; }

void StepBudget::Raise(lua_State* L, int level) const {
  luaL_where(L, level);
  switch (tripped_) {
    case Limit::Depth:
      lua_pushfstring(L, "script calls nested too deep: more than %d levels", limits_.callDepth);
      break;
    case Limit::Time:
      lua_pushfstring(L, "script ran too long: more than %d ms in one step",
                      static_cast<int>(limits_.stepDeadline.count()));
      break;
    default:
      lua_pushfstring(L, "script ran too long: more than %I instructions in one step",
                      static_cast<lua_Integer>(limits_.instructionBudget));
  }
  lua_concat(L, 2);
  lua_error(L);
  std::abort();  // lua_error does not return
}

}  // namespace SYS::ScriptSystem
