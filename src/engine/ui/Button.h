#pragma once

#include "engine/core/PointerTarget.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/streams/Observable.h"
#include "engine/streams/Subject.h"

namespace engine {

class Graphic;

// A push button: clicks when pressed and released on it; its target graphic darkens while held.
class Button : public PointerTarget {
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;
  Color pressedTint{0.78f, 0.78f, 0.78f, 1};

  Subject<Unit>& OnClick() { return onClick_; }
  Observable<Unit> OnClickAsObservable() { return Observable<Unit>::FromSubject(onClick_); }
  // Clicks as if tapped (the keyboard uses this).
  void Click();
  // Pressed and not yet released: for a control that acts while it is held.
  bool Held() const { return held_; }

  void Awake() override;
  bool Interactable() const override { return interactable; }
  void OnPointerDown(Vec2 pos) override;
  void OnPointerUp(Vec2 pos) override;
  void OnPointerClick(Vec2 pos) override;
  void OnDisable() override;

 private:
  void SetHeld(bool held);
  Subject<Unit> onClick_;
  bool held_ = false;
};

}  // namespace engine
