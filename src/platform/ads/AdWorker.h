#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <thread>

namespace platform {

// The ads service's own thread. Jobs wait for a moment of the game's real-time clock, which the frame
// thread moves forward, and then run on this thread.
class AdWorker {
 public:
  using Job = std::function<void()>;

  AdWorker();
  ~AdWorker();  // jobs not yet run are dropped
  AdWorker(const AdWorker&) = delete;
  AdWorker& operator=(const AdWorker&) = delete;

  void Post(double dueAt, Job job);
  void AdvanceClock(double now);
  // Blocks until every job that is due by the clock has run.
  void Drain();
  size_t Pending() const;

 private:
  void Loop();
  bool DueJobWaiting() const { return nextDue_ <= now_; }
  void JobsChanged() { nextDue_ = jobs_.empty() ? std::numeric_limits<double>::infinity() : jobs_.begin()->first; }

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::multimap<double, Job> jobs_;  // equal due times keep their posting order
  // The frame thread moves the clock and waits for due jobs every frame without the lock, which it takes only
  // when a job is due or runs; the worker changes the other two under the lock.
  std::atomic<double> now_ = 0;
  std::atomic<double> nextDue_ = std::numeric_limits<double>::infinity();  // of the first job waiting
  std::atomic<bool> running_ = false;
  bool stop_ = false;
  std::thread thread_;  // last: it starts once everything above exists
};

}  // namespace platform
