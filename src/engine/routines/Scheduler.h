#pragma once

#include <list>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

namespace engine {

class Scheduler {
 public:
  explicit Scheduler(const Time& time) : time_(time) {}
  ~Scheduler();

  // Runs the routine at once up to its first wait.
  RoutineHandle Start(Routine routine, const void* host);
  void Stop(RoutineHandle handle);
  void StopHostedBy(const void* host);
  // The routines of a sleeping host wait, outside the frame's passes, until it wakes; each keeps its wait and
  // its place in the order they were started.
  void Park(const void* host);
  void Wake(const void* host);
  bool IsRunning(RoutineHandle handle) const;
  // The frame's resume pass (after the update) and its end-of-frame pass.
  void ResumeDue();
  void ResumeEndOfFrame();
  size_t Count() const { return tasks_.size() + parked_.size(); }
  Wait WaitFor(RoutineHandle handle) const;

  // Stamps a new wait with the frame (and, for real seconds, the deadline) it began at.
  void Arm(RoutineWait& wait) const;
  // For Ref<Scheduler>: streams that outlive the engine must not reach a scheduler that is gone.
  std::weak_ptr<const char> LifetimeToken() const { return lifetime_.Token(); }

 private:
  bool Due(RoutineTask& task);
  void Resume(RoutineTask& task);
  void Finish(RoutineTask& task);
  void Prune();
  // Moves parked tasks out of tasks_ and woken ones back, once no pass walks the list.
  void Settle();
  template <class F>
  void ForEachTask(F&& f) const;

  using Tasks = std::list<std::unique_ptr<RoutineTask>>;
  const Time& time_;
  Tasks tasks_;  // in the order they were started, as parked_
  Tasks parked_;
  bool unsettled_ = false;
  bool parkedDone_ = false;
  std::uint64_t nextId_ = 1;
  int depth_ = 0;
  Lifetime lifetime_;
};

}  // namespace engine
