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
      if (auto s = weak.lock()) s->Kill(*entry);
    });
  }
  Subscription Subscribe(std::function<void(const T&)> next) { return Subscribe(Observer<T>{std::move(next), {}}); }

  void OnNext(const T& value) {
    Fire([&value](Entry& e) {
      if (e.observer.next) e.observer.next(value);
    });
  }
  void OnCompleted() {
    // Fire keeps the state for the case that an observer destroys the subject.
    Fire([state = state_.get()](Entry& e) {
      state->Kill(e);
      if (e.observer.completed) e.observer.completed();
    });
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
    int firing = 0;  // while above zero, entries stay where they are
    bool anyDead = false;
    void Kill(Entry& e) {
      anyDead |= e.alive;
      e.alive = false;
      Prune();
    }
    // Fires every frame for some subjects, so the list is walked only when an entry has gone.
    void Prune() {
      if (firing > 0 || !anyDead) return;
      std::erase_if(entries, [](auto& e) { return !e->alive; });
      anyDead = false;
    }
  };
  struct FiringScope {
    explicit FiringScope(State& s) : state(s) { ++state.firing; }
    ~FiringScope() {
      --state.firing;
      state.Prune();
    }
    State& state;
  };

  // Visits the live observers subscribed when firing began. Entries stay in place until the outermost
  // firing ends, so no copy of the list is needed (a copy per frame would allocate), and the state is held
  // so that an observer may destroy the subject.
  template <class Visit>
  void Fire(Visit visit) {
    const std::shared_ptr<State> state = state_;
    const FiringScope scope(*state);
    const std::size_t count = state->entries.size();
    for (std::size_t i = 0; i < count; ++i) {
      Entry& e = *state->entries[i];
      if (e.alive) visit(e);
    }
  }

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
