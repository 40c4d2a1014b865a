/*
 * Ends held work once: a handle gives up its stop function before running it, and a collection
 * empties itself before disposing its members, so re-entrant calls find nothing left to stop.
 */
#include "engine/streams/Subscription.h"

#include "engine/core/Component.h"
#include "engine/streams/SubscriptionCollection.h"

namespace engine {

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    // Stops what this handle already held; overwriting it would leave that work running with no
    // way to end it.
    Dispose();
    dispose_ = std::exchange(other.dispose_, nullptr);
  }
  return *this;
}

void Subscription::Dispose() {
  if (auto d = std::exchange(dispose_, nullptr)) d();
}

void Subscription::AddTo(SubscriptionCollection& collection) { collection.Add(std::move(*this)); }

void Subscription::AddTo(Component& owner) { owner.Owned().Add(std::move(*this)); }

void SubscriptionCollection::Add(Subscription subscription) {
  if (disposed_) {
    subscription.Dispose();
    return;
  }
  members_.push_back(std::move(subscription));
}

void SubscriptionCollection::Dispose() {
  // Set before the loop, so a subscription added by a member's disposal is disposed too, not kept.
  disposed_ = true;
  // Members may add to or dispose this collection while being disposed; take them out first.
  std::vector<Subscription> members = std::move(members_);
  members_.clear();
  for (auto& m : members) m.Dispose();
}

}  // namespace engine
