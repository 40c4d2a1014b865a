/*
 * Links nested coroutines to the task that runs them. Awaiting a routine gives it the caller's
 * task and jumps into it, and its end jumps back; the task's leaf follows both ways, so the
 * scheduler resumes the innermost routine. The wait functions only describe a wait, which Suspend
 * stores in the task.
 */
#include "engine/routines/Routine.h"

#include "engine/routines/Scheduler.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  promise_type& p = h.promise();
  if (p.continuation) {
    // await_suspend stored a Routine's handle here, so its address can be turned back into a typed
    // one.
    auto awaiting = std::coroutine_handle<promise_type>::from_address(p.continuation.address());
    if (p.task) p.task->leaf = awaiting;
    return p.continuation;
  }
  if (p.task) p.task->done = true;
  return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = std::exchange(o.h_, nullptr);
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle awaiting) noexcept {
  promise_type& inner = h_.promise();
  inner.task = awaiting.promise().task;
  inner.continuation = awaiting;
  if (inner.task) inner.task->leaf = h_;
  return h_;
}

void Routine::await_resume() {
  // Carries a nested routine's exception into the one awaiting it, which may catch it.
  if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
}

Routine Routine::Done() { co_return; }

namespace wait_detail {
void Suspend(std::coroutine_handle<Routine::promise_type> h, RoutineWait w) {
  RoutineTask* task = h.promise().task;
  if (!task) return;  // not scheduled: the wait is ignored and the routine stays suspended
  // Armed before the move below, which empties w.
  if (task->owner) task->owner->Arm(w);
  task->wait = std::move(w);
  task->leaf = h;
}
}  // namespace wait_detail

Wait NextFrame() { return Frames(1); }
Wait Frames(int n) { return Wait{{RoutineWait::Kind::Frames, 0, static_cast<double>(n < 1 ? 1 : n), {}, 0}}; }
Wait Seconds(double s) { return Wait{{RoutineWait::Kind::Seconds, 0, s, {}, 0}}; }
Wait RealSeconds(double s) { return Wait{{RoutineWait::Kind::RealSeconds, 0, s, {}, 0}}; }
Wait Until(std::function<bool()> condition) { return Wait{{RoutineWait::Kind::Until, 0, 0, std::move(condition), 0}}; }
Wait EndOfFrame() { return Wait{{RoutineWait::Kind::EndOfFrame, 0, 0, {}, 0}}; }

}  // namespace engine
