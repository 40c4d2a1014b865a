#include "platform/ads/AdWorker.h"

namespace platform {

AdWorker::AdWorker() : thread_([this] { Loop(); }) {}

AdWorker::~AdWorker() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void AdWorker::Post(double dueAt, Job job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.emplace(dueAt, std::move(job));
    JobsChanged();
  }
  wake_.notify_all();
}

// The clock moves every frame; waking the worker only for a due job spares a thread switch per frame.
void AdWorker::AdvanceClock(double now) {
  now_.store(now, std::memory_order_release);
  if (!DueJobWaiting()) return;
  // Taken so that the notice cannot fall between the worker's look at the clock and its wait.
  { std::lock_guard lock(mutex_); }
  wake_.notify_all();
}

void AdWorker::Drain() {
  // The worker marks a job running before it leaves the queue, so between them one of the two shows.
  if (!DueJobWaiting() && !running_) return;
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return stop_ || (!running_ && !DueJobWaiting()); });
}

size_t AdWorker::Pending() const {
  std::lock_guard lock(mutex_);
  return jobs_.size() + (running_ ? 1 : 0);
}

void AdWorker::Loop() {
  std::unique_lock lock(mutex_);
  while (!stop_) {
    if (!DueJobWaiting()) {
      idle_.notify_all();
      wake_.wait(lock);
      continue;
    }
    running_ = true;
    Job job = std::move(jobs_.begin()->second);
    jobs_.erase(jobs_.begin());
    JobsChanged();
    lock.unlock();
    job();
    lock.lock();
    running_ = false;
  }
  idle_.notify_all();
}

}  // namespace platform
