#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/streams/Subscription.h"

namespace engine {

struct Unit {};

template <class T>
struct Observer {
  std::function<void(const T&)> next;
  std::function<void()> completed;
};

// A hot source: every OnNext reaches the observers subscribed at that moment. Observers may unsubscribe,
// or subscribe others, while it fires.
template <class T>
class Subject {
 public:
  Subject() = default;
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;

  Subscription Subscribe(Observer<T> observer) {
    auto entry = std::make_shared<Entry>(Entry{std::move(observer), true});
    state_->entries.push_back(entry);
    std::weak_ptr<State> weak = state_;
    return Subscription([weak, entry] {
      entry->alive = false;
      if (auto s = weak.lock()) s->Prune();
    });
  }
  Subscription Subscribe(std::function<void(const T&)> next) { return Subscribe(Observer<T>{std::move(next), {}}); }

  void OnNext(const T& value) {
    auto snapshot = state_->entries;
    for (auto& e : snapshot)
      if (e->alive && e->observer.next) e->observer.next(value);
  }
  void OnCompleted() {
    auto snapshot = state_->entries;
    for (auto& e : snapshot)
      if (e->alive) {
        e->alive = false;
        if (e->observer.completed) e->observer.completed();
      }
    state_->Prune();
  }
  bool HasObservers() const {
    for (auto& e : state_->entries)
      if (e->alive) return true;
    return false;
  }

 private:
  struct Entry {
    Observer<T> observer;
    bool alive;
  };
  struct State {
    std::vector<std::shared_ptr<Entry>> entries;
    void Prune() { std::erase_if(entries, [](auto& e) { return !e->alive; }); }
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
