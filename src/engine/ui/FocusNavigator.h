#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/RectF.h"
#include "engine/math/Vec2.h"

namespace engine {

class PointerTarget;
class Renderer;
enum class Key;

// Plays every screen from the keyboard: Tab and the arrows move a focus over the buttons and toggles a tap
// could reach now (those on top at their own centre, so a dialog or a blocker keeps focus to itself), Enter
// and Space press the focused one as a tap would, and a ring shows where the focus is. The ring appears with
// the first key and goes with the next pointer press, so a mouse player never sees it.
class FocusNavigator : public Component {
 public:
  void Start() override;
  void Update() override;

  // The control with the focus, or none.
  PointerTarget* Focused() const;
  // The controls focus can move to now, in tree order.
  std::vector<PointerTarget*> Reachable() const;
  bool RingShown() const { return RingFrame().has_value(); }
  // Where the ring is drawn now (its inner edge), or nothing while it is hidden.
  std::optional<RectF> RingFrame() const;

 private:
  void OnKey(Key key);
  void MoveBy(int step);
  void MoveToward(Vec2 direction);
  void Press();
  bool EnsureFocus();
  void FocusMainAction();
  bool IsReachable(const PointerTarget* t) const;
  void DrawRing(Renderer& renderer) const;
  static RectF FrameOf(const PointerTarget& t);

  Ref<PointerTarget> focused_;
  bool ringShown_ = false;
  bool pressPending_ = false;
};

}  // namespace engine
