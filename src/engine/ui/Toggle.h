#pragma once

#include "engine/core/PointerTarget.h"
#include "engine/core/Ref.h"
#include "engine/streams/Observable.h"

namespace engine {

class GameObject;

// An on/off switch: a click flips it and reports the new value. `checkmark` is shown while it is on.
class Toggle : public PointerTarget {
 public:
  bool interactable = true;
  Ref<GameObject> checkmark;

  bool IsOn() const { return isOn_; }
  // Reports the value when it changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  Subject<bool>& OnValueChanged() { return onValueChanged_; }
  Observable<bool> OnValueChangedAsObservable() { return Observable<bool>::FromSubject(onValueChanged_); }

  bool Interactable() const override { return interactable; }
  void OnPointerClick(Vec2 pos) override;

 private:
  void ShowCheckmark();
  bool isOn_ = true;
  Subject<bool> onValueChanged_;
};

}  // namespace engine
