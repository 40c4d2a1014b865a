#pragma once

#include <functional>
#include <vector>

namespace gamelib {

// Resets every slot; tests call it in their set-up so one test's services never leak into the next.
class InstanceRegistry {
 public:
  static void ResetAll() {
    for (auto& reset : Resets()) reset();
  }
  static void Track(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

 private:
  static std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
  }
};

// One slot per type through which services and screens find each other. The last registration wins;
// a read before any registration gives null.
template <class T>
class InstanceHolder {
 public:
  static T* Instance() { return slot_; }
  static void SetInstance(T* instance) {
    static bool tracked = (InstanceRegistry::Track([] { slot_ = nullptr; }), true);
    (void)tracked;
    slot_ = instance;
  }
  // For an instance that goes away: the slot empties only if it still holds that instance.
  static void ClearInstance(const T* instance) {
    if (slot_ == instance) slot_ = nullptr;
  }

 private:
  static inline T* slot_ = nullptr;
};

}  // namespace gamelib
