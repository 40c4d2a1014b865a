#pragma once

#include "engine/core/Ref.h"
#include "library/ObjectTemplate.h"

namespace engine {
class Text;
}

namespace app::layout {

// The labels of the shooter's screen that the field's objects write to.
struct ShooterLabels {
  engine::Ref<engine::Text> castleHP;
  engine::Ref<engine::Text> shotGauge;
  engine::Ref<engine::Text> norma;
};

// The whole field of a stage as a template: its camera, the castle, the player's ship, the shot, explosion
// and enemy managers with their own templates, and the stage manager that runs the stage's script.
gamelib::ObjectTemplate ShooterFieldTemplate(ShooterLabels labels);

}  // namespace app::layout
