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
  }
  wake_.notify_all();
}

// The clock moves every frame; waking the worker only for a due job spares a thread switch per frame.
void AdWorker::AdvanceClock(double now) {
  bool due = false;
  {
    std::lock_guard lock(mutex_);
    now_ = now;
    due = DueJobWaiting();
  }
  if (due) wake_.notify_all();
}

void AdWorker::Drain() {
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
    Job job = std::move(jobs_.begin()->second);
    jobs_.erase(jobs_.begin());
    running_ = true;
    lock.unlock();
    job();
    lock.lock();
    running_ = false;
  }
  idle_.notify_all();
}

}  // namespace platform
