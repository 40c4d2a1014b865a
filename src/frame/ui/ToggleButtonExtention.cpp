/*
 * Turns a button's clicks into a stream of its id, flipping ToggleOn on the way.
 */
#include "frame/ui/ToggleButtonExtention.h"

#include "engine/core/Ref.h"
#include "frame/ui/ToggleButton.h"

namespace game {

engine::Observable<std::int32_t> ToggleButtonExtention::OnClickAsObservable(ToggleButton& btn) {
  // The callbacks hold a Ref, and clicks are filtered by it before it is dereferenced.
  engine::Ref<ToggleButton> button(&btn);
  return btn.OnClickAsObservable()
      .Where([button](const engine::Unit&) { return static_cast<bool>(button); })
      .Select([button](const engine::Unit&) {
        button->ToggleOn = !button->ToggleOn;
        return button->ButtonId;
      });
}

}  // namespace game
