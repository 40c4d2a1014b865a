/*
 * Runs routines step by step, keeping those the frame's passes walk apart from those parked with a
 * sleeping host. Routines may start, stop, park or wake others in the middle of a pass, so while
 * depth_ is above zero no task leaves its list; Prune and Settle catch up once it is back at zero.
 * Both lists stay in order of id, which is the order of starting.
 */
#include "engine/routines/Scheduler.h"

#include <iterator>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

template <class F>
void Scheduler::ForEachTask(F&& f) const {
  for (const auto& t : tasks_) f(*t);
  for (const auto& t : parked_) f(*t);
}

Scheduler::~Scheduler() {
  ForEachTask([](RoutineTask& t) { t.stopRequested = true; });
  tasks_.clear();
  parked_.clear();
}

RoutineHandle Scheduler::Start(Routine routine, const void* host) {
  if (!routine.Valid()) return {};
  auto task = std::make_unique<RoutineTask>();
  task->id = nextId_++;
  task->host = host;
  task->owner = this;
  task->leaf = routine.GetHandle();
  // Must be set before the first step: without a task, Suspend ignores the wait and the routine
  // would never be resumed.
  routine.GetHandle().promise().task = task.get();
  task->root = std::move(routine);
  RoutineTask& t = *task;
  tasks_.push_back(std::move(task));
  // Copied before Resume, since a routine that ends in its first step may be pruned there, and t
  // with it.
  RoutineHandle handle{t.id};
  Resume(t);
  return handle;
}

void Scheduler::Resume(RoutineTask& task) {
  if (task.done || task.stopRequested) return;
  // Cleared before the step, not after, because the step's own co_await sets the next wait.
  task.wait = {};
  task.running = true;
  ++depth_;
  task.leaf.resume();
  --depth_;
  task.running = false;
  if (task.done) {
    if (auto& error = task.root.GetHandle().promise().error) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        Log::Error(std::string("routine failed: ") + e.what());
      } catch (...) {
        Log::Error("routine failed");
      }
    }
  }
  if (task.done || task.stopRequested) Finish(task);
}

void Scheduler::Finish(RoutineTask& task) {
  // IsRunning is false from here on, even for a routine that stops itself in mid-step. Resume then
  // calls Finish again when the step returns, because stopRequested is set.
  task.done = true;
  parkedDone_ = parkedDone_ || task.parked;
  if (task.running) return;  // destroyed once its current step returns
  // The coroutine is destroyed now, but the task stays until depth_ is zero, as a pass may still
  // point to it.
  task.root = Routine();
  if (depth_ == 0) Prune();
}

void Scheduler::Prune() {
  const auto gone = [](const std::unique_ptr<RoutineTask>& t) { return t->done && !t->running; };
  tasks_.remove_if(gone);
  if (parkedDone_) {  // the parked ones wait untouched, so their list is looked at only when one ended
    parked_.remove_if(gone);
    parkedDone_ = false;
  }
  if (unsettled_) Settle();
}

void Scheduler::Settle() {
  unsettled_ = false;
  const auto byId = [](const std::unique_ptr<RoutineTask>& a, const std::unique_ptr<RoutineTask>& b) {
    return a->id < b->id;
  };
  const auto moveWhere = [](Tasks& from, bool parked) {
    Tasks moved;
    for (auto it = from.begin(); it != from.end();) {
      // Taken before the splice, after which `it` belongs to the other list.
      auto next = std::next(it);
      if ((*it)->parked == parked) moved.splice(moved.end(), from, it);
      it = next;
    }
    return moved;
  };
  Tasks parking = moveWhere(tasks_, true);
  Tasks waking = moveWhere(parked_, false);
  // Both sides are sorted by id, so a merge restores the starting order: 3 woken into 1, 2, 5
  // gives 1, 2, 3, 5.
  parked_.merge(parking, byId);
  tasks_.merge(waking, byId);
  parkedDone_ = true;  // one may have ended while it moved
}

void Scheduler::Stop(RoutineHandle handle) {
  RoutineTask* found = nullptr;
  ForEachTask([&](RoutineTask& t) {
    if (t.id == handle.id && !t.done) found = &t;
  });
  if (!found) return;
  found->stopRequested = true;
  Finish(*found);
}

void Scheduler::Park(const void* host) {
  ForEachTask([&](RoutineTask& t) {
    // The flag works at once, as both passes check it; only the move between lists has to wait for
    // depth zero.
    if (t.host == host && !t.done && !t.parked) t.parked = unsettled_ = true;
  });
  if (depth_ == 0 && unsettled_) Settle();
}

void Scheduler::Wake(const void* host) {
  ForEachTask([&](RoutineTask& t) {
    if (t.host == host && t.parked) {
      t.parked = false;
      unsettled_ = true;
    }
  });
  if (depth_ == 0 && unsettled_) Settle();
}

void Scheduler::StopHostedBy(const void* host) {
  std::vector<RoutineTask*> hosted;
  ForEachTask([&](RoutineTask& t) {
    if (t.host == host && !t.done) hosted.push_back(&t);
  });
  // Keeps the pointers in `hosted` valid, since Finish would otherwise prune after the first one.
  ++depth_;
  for (auto* t : hosted) {
    t->stopRequested = true;
    Finish(*t);
  }
  --depth_;
  if (depth_ == 0) Prune();
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
  bool running = false;
  ForEachTask([&](const RoutineTask& t) {
    if (t.id == handle.id) running = !t.done;
  });
  return running;
}

// Counts frames down and adds up time as it checks, so ask it at most once per frame for a task.
// Frames(2) armed in frame 10 drops to 1 in frame 11 and is due at 0 in frame 12.
bool Scheduler::Due(RoutineTask& t) {
  RoutineWait& w = t.wait;
  if (t.done || t.stopRequested || t.running || t.parked) return false;
  bool later = time_.frameCount > w.sinceFrame;
  switch (w.kind) {
    case RoutineWait::Kind::None:
      return false;
    case RoutineWait::Kind::Frames:
      return later && --w.amount <= 0;
    case RoutineWait::Kind::Seconds:
      if (later) w.waited.Add(time_.deltaTime);
      return later && w.waited.Reached(w.amount);
    case RoutineWait::Kind::RealSeconds:
      return later && time_.realtimeSinceStartup + kTimeSlack >= w.amount;
    case RoutineWait::Kind::Until:
      return later && w.until && w.until();
    case RoutineWait::Kind::EndOfFrame:
      return false;
    case RoutineWait::Kind::Task:
      return later && !IsRunning({w.taskId});
  }
  return false;
}

// Routines started during the pass are appended after `last` and wait for the next frame. No task leaves the
// list while depth_ is raised, so the walk needs no copy of it.
void Scheduler::ResumeDue() {
  // An empty list has no last element for std::prev to reach.
  if (tasks_.empty()) return;
  ++depth_;  // keeps finished tasks alive until the pass is over
  const auto last = std::prev(tasks_.end());
  for (auto it = tasks_.begin();; ++it) {
    if (!(*it)->done && Due(**it)) Resume(**it);
    if (it == last) break;
  }
  --depth_;
  Prune();
}

void Scheduler::ResumeEndOfFrame() {
  // Gathered beforehand, so a routine that waits for the end of the frame again during this pass
  // resumes in the next one.
  std::vector<RoutineTask*> pass;
  for (auto& t : tasks_)
    if (t->wait.kind == RoutineWait::Kind::EndOfFrame) pass.push_back(t.get());
  ++depth_;
  for (auto* t : pass)
    if (!t->done && !t->stopRequested && !t->parked && t->wait.kind == RoutineWait::Kind::EndOfFrame) Resume(*t);
  --depth_;
  Prune();
}

void Scheduler::Arm(RoutineWait& wait) const {
  wait.sinceFrame = time_.frameCount;
  // Turns a length into a deadline: 2 seconds armed at 10 becomes 12.
  if (wait.kind == RoutineWait::Kind::RealSeconds) wait.amount += time_.realtimeSinceStartup;
}

Wait Scheduler::WaitFor(RoutineHandle handle) const { return Wait{{RoutineWait::Kind::Task, 0, 0, {}, handle.id}}; }

}  // namespace engine
