#pragma once

#include <functional>
#include <map>
#include <mutex>

namespace platform {

// An event of an ad, raised on whichever thread the ads service delivers it. Handlers run under the event's
// lock, so Clear (and Unsubscribe) return only once no handler of this event is still running elsewhere;
// the lock is recursive so a handler may touch its own event.
template <class Args>
class AdEvent {
 public:
  using Handler = std::function<void(const void* sender, const Args& args)>;
  using Id = int;

  Id Subscribe(Handler handler) {
    std::lock_guard lock(mutex_);
    handlers_.emplace(next_, std::move(handler));
    return next_++;
  }
  void Unsubscribe(Id id) {
    std::lock_guard lock(mutex_);
    handlers_.erase(id);
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    handlers_.clear();
  }
  void Raise(const void* sender, const Args& args) {
    std::lock_guard lock(mutex_);
    auto snapshot = handlers_;  // a handler may subscribe or leave while it runs
    for (auto& [id, handler] : snapshot)
      if (handlers_.count(id)) handler(sender, args);
  }

 private:
  std::recursive_mutex mutex_;
  std::map<Id, Handler> handlers_;
  Id next_ = 1;
};

}  // namespace platform
