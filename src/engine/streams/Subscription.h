#pragma once

#include <functional>
#include <utility>

namespace engine {

class SubscriptionCollection;
class Component;

// A move-only handle to something that can be stopped (a stream subscription, a timer, a routine run as a
// stream). It stops what it holds when disposed or destroyed.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> dispose) : dispose_(std::move(dispose)) {}
  Subscription(Subscription&& other) noexcept : dispose_(std::exchange(other.dispose_, nullptr)) {}
  Subscription& operator=(Subscription&& other) noexcept;
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Dispose(); }

  void Dispose();
  bool IsActive() const { return static_cast<bool>(dispose_); }
  void AddTo(SubscriptionCollection& collection);
  // Ties the subscription to a component: disposed when the component is destroyed.
  void AddTo(Component& owner);

 private:
  std::function<void()> dispose_;
};

}  // namespace engine
