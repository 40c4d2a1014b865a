/*
 * Lets keys press buttons under the same conditions as taps, by hit-testing the button's centre
 * before the click.
 */
#include "frame/ui/PressAsTap.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"

namespace game {

bool TapReaches(engine::Button& button) {
  engine::GameObject& o = button.gameObject();
  // Only the centre is tested, so a cover over just an edge of the button does not block the key.
  return o.ActiveInHierarchy() && o.world().HitTest(o.WorldRect().Center()) == &button;
}

void PressAsTap(engine::Button& button) {
  if (TapReaches(button)) button.Click();
}

void PressOnKey(engine::Component& owner, const engine::Ref<engine::Button>& button, engine::Key key) {
  owner.gameObject()
      .world()
      .engine()
      .input()
      .KeyPressed()
      .Subscribe([button, key](const engine::Key& pressed) {
        // The button is resolved at each key press, so one that is gone by then is skipped.
        if (auto* b = button.Get(); pressed == key && b) PressAsTap(*b);
      })
      .AddTo(owner.Owned());
}

}  // namespace game
