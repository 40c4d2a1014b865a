/*
 * Registers the tap-blocking layer and switches it by activating or deactivating its game object;
 * a click it receives runs the optional TouchBlockAction.
 */
#include "frame/TouchBlockFilter.h"

#include "engine/core/GameObject.h"
#include "library/InstanceHolder.h"

namespace game {

void TouchBlockFilter::Awake() { gamelib::InstanceHolder<TouchBlockFilter>::SetInstance(this); }

// The first screen begins with taps enabled.
void TouchBlockFilter::Start() { SetActive(false); }

void TouchBlockFilter::SetActive(bool active) { gameObject().SetActive(active); }

void TouchBlockFilter::OnPointerClick(engine::Vec2) {
  if (TouchBlockAction) TouchBlockAction();
}

}  // namespace game
