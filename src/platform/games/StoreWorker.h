#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/games/ScoreStore.h"

namespace platform {

// The score store's own thread, so that no frame waits on the file or on another copy's lock: jobs run in
// the order posted against the one connection, which this thread opens and alone uses; what a job gives
// back runs on the frame thread at the next Deliver, after the lines the job logged. Work on more tables of
// the same file goes through here too.
class StoreWorker {
 public:
  using Result = std::function<void()>;
  using Job = std::function<Result(ScoreStore&)>;
  using Clock = std::chrono::steady_clock;

  // `busyMilliseconds`: how long one job waits in all for another connection's lock before its statements fail.
  explicit StoreWorker(std::string path, int busyMilliseconds = ScoreStore::kBusyMilliseconds);
  // Stops at once: queued jobs are dropped, a lock wait is cut short. Finish first to keep them.
  ~StoreWorker();
  StoreWorker(const StoreWorker&) = delete;
  StoreWorker& operator=(const StoreWorker&) = delete;

  void Post(Job job);
  // Frame thread: runs what the finished jobs gave back, in order.
  void Deliver();
  // Waits until every job posted has finished, or the one running waits for another connection's lock;
  // true when results wait for Deliver. Headless runs settle each frame, so that a step delivers the same
  // results on every run.
  bool Settle();
  // Waits until every job posted has finished, lock waits included, but no lock is waited for past
  // `limit` from now (nor by any job posted later); then delivers.
  void Finish(std::chrono::milliseconds limit);

 private:
  void Run();
  bool OnBusy();
  bool Idle() const { return jobs_.empty() && !running_; }

  const std::string path_;
  const std::chrono::milliseconds busy_;
  // Jobs posted whose results the frame thread has not run yet; nothing to wait for or deliver at 0, so
  // that a frame with no store work takes no lock.
  std::atomic<std::size_t> outstanding_{0};
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> jobs_;
  std::vector<Result> results_;
  std::vector<std::pair<engine::LogLevel, std::string>> lines_;  // logged by the running job
  bool running_ = false;
  bool waitingOnLock_ = false;
  bool stopping_ = false;
  Clock::time_point lockedSince_;
  Clock::time_point giveUpAt_ = Clock::time_point::max();
  std::thread thread_;  // last, so it starts once the rest is there
};

}  // namespace platform
