#pragma once

#include <vector>

#include "engine/streams/Subscription.h"

namespace engine {

// Disposes every member at once. Once disposed it cannot be reused: anything added later is disposed at once.
class SubscriptionCollection {
 public:
  SubscriptionCollection() = default;
  SubscriptionCollection(const SubscriptionCollection&) = delete;
  SubscriptionCollection& operator=(const SubscriptionCollection&) = delete;
  ~SubscriptionCollection() { Dispose(); }

  void Add(Subscription subscription);
  void Dispose();
  bool IsDisposed() const { return disposed_; }
  size_t Count() const { return members_.size(); }

 private:
  std::vector<Subscription> members_;
  bool disposed_ = false;
};

}  // namespace engine
