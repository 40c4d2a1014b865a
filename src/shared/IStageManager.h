#pragma once

#include "engine/routines/Routine.h"

namespace concent {

// What another game's screen waits for from the shooter's stage manager, without depending on the shooter:
// a scene that ends through the card game's path holds one, registered in InstanceHolder.
class IStageManager {
 public:
  virtual ~IStageManager() = default;
  // Ends once the stage is wound up.
  virtual engine::Routine Final() = 0;
};

}  // namespace concent
