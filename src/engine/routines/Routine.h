#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/ElapsedTime.h"

namespace engine {

struct RoutineTask;
class Scheduler;

// A stepwise routine: a C++20 coroutine that waits for frames, seconds or conditions. It does nothing until a
// component starts it (Component::StartRoutine) or another routine awaits it, which runs it at once as a
// nested step; the awaiting routine goes on in the same step when it ends.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RoutineTask* task = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, nullptr)) {}
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

  Handle GetHandle() const { return h_; }
  Handle Release() { return std::exchange(h_, nullptr); }
  bool Valid() const { return static_cast<bool>(h_); }

  // Awaiting a routine runs it now, inside the awaiting routine's step.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
  void await_resume();

  // A routine that finishes at once.
  static Routine Done();

 private:
  Handle h_;
};

// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { None, Frames, Seconds, RealSeconds, Until, EndOfFrame, Task };
  Kind kind = Kind::None;
  std::int64_t sinceFrame = 0;
  double amount = 0;  // frames left, seconds to wait, or the real-time deadline
  std::function<bool()> until;
  std::uint64_t taskId = 0;
  ElapsedTime waited = {};  // of a wait in seconds
};

// A running routine as the scheduler keeps it.
struct RoutineTask {
  std::uint64_t id = 0;
  Routine root;
  std::coroutine_handle<Routine::promise_type> leaf;  // the innermost routine that is suspended
  RoutineWait wait;
  bool done = false;
  bool running = false;
  bool stopRequested = false;
  bool parked = false;         // its host sleeps: it waits outside the frame's passes
  const void* host = nullptr;  // the component that started it, or none
  Scheduler* owner = nullptr;
};

namespace wait_detail {
void Suspend(std::coroutine_handle<Routine::promise_type> h, RoutineWait w);
}

// co_await one of these inside a Routine.
struct Wait {
  RoutineWait w;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) { wait_detail::Suspend(h, std::move(w)); }
  void await_resume() const noexcept {}
};

Wait NextFrame();
Wait Frames(int n);
Wait Seconds(double s);
Wait RealSeconds(double s);
// GCC 12 destroys a temporary lambda written inside a co_await expression twice: with captures that own
// something (a string, a shared pointer) that is a use after free. Name the condition first:
//   auto ready = [this] { return ...; };  co_await Until(ready);
Wait Until(std::function<bool()> condition);
Wait EndOfFrame();

}  // namespace engine
