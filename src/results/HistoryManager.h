#pragma once

#include "engine/core/Component.h"
#include "results/History.h"

namespace concent {

// Where finished rounds are reported per game mode. Nothing is kept yet: the game shows no history.
class HistoryManager : public engine::Component {
 public:
  void Awake() override;
  void AddHistory(eHistoryType /*type*/, const History& /*data*/) {}
};

}  // namespace concent
