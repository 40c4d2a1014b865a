#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace stg01 {

// The labels of the shooter's screen that the field's objects write to.
struct ShooterLabels {
  engine::Ref<engine::Text> castleHP;
  engine::Ref<engine::Text> shotGauge;
  engine::Ref<engine::Text> norma;
};

// The whole field of a stage as a template: its camera, the castle, the player's ship, the shot, explosion
// and enemy managers with their own templates, and the stage manager that runs the stage's script.
// (A template in the library's sense: it builds one copy under the parent it is given.)
std::function<engine::GameObject*(engine::GameObject& parent)> ShooterFieldTemplate(ShooterLabels labels);

}  // namespace stg01
