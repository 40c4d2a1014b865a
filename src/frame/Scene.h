#pragma once

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"
#include "engine/streams/SubscriptionCollection.h"

namespace game {

// Base of every screen controller. The scene manager runs Begin when the screen is entered and End when it
// is left, each to completion.
class Scene : public engine::Component {
 public:
  virtual engine::Routine Begin() { return engine::Routine::Done(); }
  virtual engine::Routine End() { return engine::Routine::Done(); }

  // The current screen's subscriptions: disposed when the screen is left.
  engine::SubscriptionCollection& Disposer();
};

}  // namespace game
