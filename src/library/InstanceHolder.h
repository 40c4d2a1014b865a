#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Log.h"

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

// The type's name as written in the code ("game::SceneManager"), for messages.
template <class T>
std::string TypeName() {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status),
                                              std::free);
  return status == 0 && name ? name.get() : typeid(T).name();
}

// One slot per type through which services and screens find each other. The last registration wins;
// a read before any registration gives null.
template <class T>
class InstanceHolder {
 public:
  static T* Instance() { return slot_; }
  // For a caller that cannot do its work without the instance: when there is none, an error line names the
  // type, and the caller gets null to step around.
  static T* Required() {
    if (!slot_) engine::Log::Error("no " + TypeName<T>() + " is registered");
    return slot_;
  }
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
