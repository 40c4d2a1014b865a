#pragma once

#include <condition_variable>
#include <functional>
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
  bool DueJobWaiting() const { return !jobs_.empty() && jobs_.begin()->first <= now_; }

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::multimap<double, Job> jobs_;  // equal due times keep their posting order
  double now_ = 0;
  bool running_ = false;
  bool stop_ = false;
  std::thread thread_;  // last: it starts once everything above exists
};

}  // namespace platform
