#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/ElapsedTime.h"
#include "engine/streams/FrameSource.h"
#include "engine/streams/Subject.h"

namespace engine {

// A cold stream: each Subscribe starts its own run of the source.
template <class T>
class Observable {
 public:
  using SubscribeFn = std::function<Subscription(Observer<T>)>;

  explicit Observable(SubscribeFn subscribe) : subscribe_(std::move(subscribe)) {}
  static Observable FromSubject(Subject<T>& subject) {
    return Observable([&subject](Observer<T> o) { return subject.Subscribe(std::move(o)); });
  }

  Subscription Subscribe(std::function<void(const T&)> next, std::function<void()> completed = {}) const {
    return subscribe_(Observer<T>{std::move(next), std::move(completed)});
  }
  Subscription Subscribe(Observer<T> observer) const { return subscribe_(std::move(observer)); }

  // The first n events, then completion.
  Observable Take(int n) const;
  // Passes an event, then drops the ones that arrive within the next `frames` frames of `source`.
  Observable ThrottleFirstFrames(const FrameSource& source, int frames) const;
  // Each event `frames` frames later (counted in the update step).
  Observable DelayFrames(FrameSource& source, int frames) const;
  // Each event once `seconds` of scaled frame time have passed.
  Observable Delay(FrameSource& source, double seconds) const;
  Observable Where(std::function<bool(const T&)> keep) const;
  template <class F>
  auto Select(F map) const -> Observable<std::decay_t<decltype(map(std::declval<const T&>()))>>;

 private:
  SubscribeFn subscribe_;
};

namespace streams {

// Each counts the frames of the source it is given (the engine), in the update step.
// One event every frame.
Observable<Unit> EveryUpdate(FrameSource& source);
// One event every `frames` frames, carrying the count so far (0, 1, 2, ...).
Observable<long> IntervalFrames(FrameSource& source, int frames);
// One event after `frames` frames, then completion.
Observable<long> TimerFrames(FrameSource& source, int frames);
// One event once `seconds` of scaled time have passed, then completion.
Observable<long> Timer(FrameSource& source, double seconds);

}  // namespace streams

// ---- implementation ----

namespace detail {
// Holds the upstream subscription of an operator so the operator can end it from inside a callback.
struct Upstream {
  Subscription inner;
  bool done = false;
};

// Runs `on_frame` from the source's update signal until it returns false or the subscription is disposed.
Subscription RunEachFrame(FrameSource& source, std::function<bool()> on_frame);
}  // namespace detail

template <class T>
Observable<T> Observable<T>::Take(int n) const {
  auto src = subscribe_;
  return Observable([src, n](Observer<T> o) {
    auto up = std::make_shared<detail::Upstream>();
    if (n <= 0) {
      if (o.completed) o.completed();
      return Subscription();
    }
    auto count = std::make_shared<int>(0);
    up->inner = src(Observer<T>{[o, up, count, n](const T& v) {
                                  if (up->done) return;
                                  if (++*count >= n) up->done = true;
                                  if (o.next) o.next(v);
                                  if (up->done) {
                                    if (o.completed) o.completed();
                                    up->inner.Dispose();
                                  }
                                },
                                [o, up] {
                                  if (up->done) return;
                                  up->done = true;
                                  if (o.completed) o.completed();
                                }});
    return Subscription([up] {
      up->done = true;
      up->inner.Dispose();
    });
  });
}

template <class T>
Observable<T> Observable<T>::ThrottleFirstFrames(const FrameSource& source, int frames) const {
  auto src = subscribe_;
  return Observable([src, clock = &source, frames](Observer<T> o) {
    auto nextAllowed = std::make_shared<std::int64_t>(std::numeric_limits<std::int64_t>::min());
    return src(Observer<T>{[o, nextAllowed, clock, frames](const T& v) {
                             std::int64_t now = clock->FrameCount();
                             if (now < *nextAllowed) return;
                             *nextAllowed = now + frames;
                             if (o.next) o.next(v);
                           },
                           o.completed});
  });
}

template <class T>
Observable<T> Observable<T>::Where(std::function<bool(const T&)> keep) const {
  auto src = subscribe_;
  return Observable([src, keep](Observer<T> o) {
    return src(Observer<T>{[o, keep](const T& v) {
                             if (keep(v) && o.next) o.next(v);
                           },
                           o.completed});
  });
}

template <class T>
template <class F>
auto Observable<T>::Select(F map) const -> Observable<std::decay_t<decltype(map(std::declval<const T&>()))>> {
  using R = std::decay_t<decltype(map(std::declval<const T&>()))>;
  auto src = subscribe_;
  return Observable<R>([src, map](Observer<R> o) {
    return src(Observer<T>{[o, map](const T& v) {
                             if (o.next) o.next(map(v));
                           },
                           o.completed});
  });
}

namespace detail {
// Delivers events after a per-event countdown; `step` says how much one frame counts down.
template <class T>
Observable<T> DelayBy(FrameSource& source, typename Observable<T>::SubscribeFn src, double wait,
                      std::function<double()> step) {
  return Observable<T>([&source, src, wait, step](Observer<T> o) {
    struct Pending {
      std::vector<std::pair<ElapsedTime, T>> items;  // how long each has waited
      Subscription ticker;
    };
    auto pending = std::make_shared<Pending>();
    std::weak_ptr<Pending> weak = pending;
    pending->ticker = RunEachFrame(source, [weak, o, wait, step] {
      auto p = weak.lock();
      if (!p) return false;
      double d = step();
      std::vector<T> due;
      for (auto& item : p->items) {
        item.first.Add(d);
        if (item.first.Reached(wait)) due.push_back(item.second);
      }
      std::erase_if(p->items, [wait](auto& item) { return item.first.Reached(wait); });
      for (auto& v : due)
        if (o.next) o.next(v);
      return true;
    });
    auto inner = std::make_shared<Subscription>(src(Observer<T>{[weak](const T& v) {
                                                                  if (auto p = weak.lock())
                                                                    p->items.emplace_back(ElapsedTime{}, v);
                                                                },
                                                                o.completed}));
    return Subscription([pending, inner] {
      inner->Dispose();
      pending->ticker.Dispose();
      pending->items.clear();
    });
  });
}
}  // namespace detail

template <class T>
Observable<T> Observable<T>::DelayFrames(FrameSource& source, int frames) const {
  return detail::DelayBy<T>(source, subscribe_, frames, [] { return 1.0; });
}

template <class T>
Observable<T> Observable<T>::Delay(FrameSource& source, double seconds) const {
  return detail::DelayBy<T>(source, subscribe_, seconds, [&source] { return source.DeltaTime(); });
}

}  // namespace engine
