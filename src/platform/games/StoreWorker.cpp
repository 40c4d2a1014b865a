#include "platform/games/StoreWorker.h"

#include <algorithm>

namespace platform {

namespace {

// How often a statement tries again while another connection holds the lock.
constexpr std::chrono::milliseconds kLockPoll{10};

}  // namespace

StoreWorker::StoreWorker(std::string path, int busyMilliseconds)
    : path_(std::move(path)), busy_(busyMilliseconds), thread_([this] { Run(); }) {}

StoreWorker::~StoreWorker() {
  {
    std::lock_guard lock(mutex_);
    jobs_.clear();
    stopping_ = true;
    giveUpAt_ = Clock::now();
  }
  changed_.notify_all();
  thread_.join();
}

void StoreWorker::Post(Job job) {
  outstanding_.fetch_add(1, std::memory_order_relaxed);
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  changed_.notify_all();
}

void StoreWorker::Deliver() {
  if (outstanding_.load(std::memory_order_relaxed) == 0) return;
  std::vector<Result> finished;
  {
    std::lock_guard lock(mutex_);
    finished.swap(results_);
  }
  outstanding_.fetch_sub(finished.size(), std::memory_order_relaxed);
  for (Result& result : finished) result();
}

bool StoreWorker::Settle() {
  if (outstanding_.load(std::memory_order_relaxed) == 0) return false;
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return Idle() || waitingOnLock_; });
  return !results_.empty();
}

void StoreWorker::Finish(std::chrono::milliseconds limit) {
  {
    std::unique_lock lock(mutex_);
    giveUpAt_ = std::min(giveUpAt_, Clock::now() + limit);
    changed_.notify_all();
    // A lock wait gives up by the limit, and a job without one takes no time worth bounding.
    changed_.wait(lock, [this] { return Idle(); });
  }
  Deliver();
}

void StoreWorker::Run() {
  std::unique_ptr<ScoreStore> store;
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (jobs_.empty()) break;
      job = std::move(jobs_.front());
      jobs_.pop_front();
      running_ = true;
    }
    if (!store) {
      ScoreStore::Options options;
      options.onBusy = [this](int) { return OnBusy(); };
      options.log = [this](engine::LogLevel level, const std::string& line) {
        std::lock_guard lock(mutex_);
        lines_.emplace_back(level, line);
      };
      store = std::make_unique<ScoreStore>(path_, std::move(options));
    }
    Result result = job(*store);
    {
      std::lock_guard lock(mutex_);
      // The lines go to the log on the frame thread, where the job's result lands.
      results_.push_back([lines = std::exchange(lines_, {}), result = std::move(result)] {
        for (const auto& [level, line] : lines) engine::Log::Write(level, line);
        if (result) result();
      });
      running_ = false;
      waitingOnLock_ = false;
    }
    changed_.notify_all();
  }
}

bool StoreWorker::OnBusy() {
  std::unique_lock lock(mutex_);
  const auto now = Clock::now();
  // One wait for each job, whichever of its statements meet the lock.
  if (!waitingOnLock_) {
    lockedSince_ = now;
    waitingOnLock_ = true;
    changed_.notify_all();
  }
  if (now >= giveUpAt_ || now - lockedSince_ >= busy_) return false;
  changed_.wait_for(lock, kLockPoll);
  return true;
}

}  // namespace platform
