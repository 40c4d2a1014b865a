#pragma once

#include "engine/core/ElapsedTime.h"
#include "engine/core/Time.h"

namespace gamelib {

// A step value that remembers the one before it and how long, in updates and seconds, it has held.
// The owner calls Update() once per frame with the engine's time, after acting on the value; without it the
// timers stand still.
template <class T>
class State {
 public:
  void Set(T v) {
    if (v == m_current) return;  // same value: the timers keep running
    m_prev = m_current;
    m_current = v;
    ZeroTimers();
  }
  T Get() const { return m_current; }
  State& operator=(T v) {
    Set(v);
    return *this;
  }
  operator T() const { return m_current; }

  void Update(const engine::Time& time) {
    m_counter += 1;
    m_timer.Add(time.deltaTime);
    m_fixedTimer.Add(engine::Time::fixedDeltaTime);
  }
  // Back to the zero value without a change of m_prev.
  void Reset() {
    m_current = T{};
    ZeroTimers();
  }

  T prev() const { return m_prev; }
  int counter() const { return m_counter; }
  float time() const { return static_cast<float>(m_timer.Seconds()); }
  float fixedTime() const { return static_cast<float>(m_fixedTimer.Seconds()); }

 private:
  void ZeroTimers() {
    m_counter = 0;
    m_timer.Reset();
    m_fixedTimer.Reset();
  }

  T m_current{};
  T m_prev{};
  int m_counter = 0;
  engine::ElapsedTime m_timer;
  engine::ElapsedTime m_fixedTimer;
};

}  // namespace gamelib
