#include "frame/ui/PressAsTap.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"

namespace game {

bool TapReaches(engine::Button& button) {
  engine::GameObject& o = button.gameObject();
  return o.ActiveInHierarchy() && o.world().HitTest(o.WorldRect().Center()) == &button;
}

void PressAsTap(engine::Button& button) {
  if (TapReaches(button)) button.Click();
}

}  // namespace game
