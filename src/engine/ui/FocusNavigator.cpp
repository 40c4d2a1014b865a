#include "engine/ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/PointerTarget.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {

constexpr float kRingWidth = 8;
constexpr Color kRing = Color::Rgb(255, 196, 64);  // the game's accent: seen on dark panels and white buttons
// Squared distances along the arrow count this many times those across it: the next control in line wins over
// a nearer one off to the side.
constexpr float kAlongWeight = 13;

// A candidate's place seen from the focused control, along one arrow.
struct Ahead {
  bool ahead = false;   // in that direction: straight ahead, its centre beyond the focused control's leading
                        // edge; off to the side, all of it beyond that edge
  bool inBeam = false;  // it overlaps the focused control across the arrow: straight ahead
  float gap = 0;        // from the focused control's leading edge to its near edge
  float farGap = 0;     // to its far edge
  float aside = 0;      // between the centres, across the arrow
  float forward = 0;    // from the focused control's leading edge to its centre
  float sideGap = 0;    // between the edges across the arrow; 0 in the beam
};

struct Span {
  float lo, hi;
  float Centre() const { return (lo + hi) / 2; }
};

// The rectangle's extent along the direction (flipped for left and up, so "further" is always larger) and
// across it.
Span Along(const RectF& r, Vec2 d) {
  if (d.x > 0) return {r.x, r.x + r.w};
  if (d.x < 0) return {-(r.x + r.w), -r.x};
  if (d.y > 0) return {r.y, r.y + r.h};
  return {-(r.y + r.h), -r.y};
}

Span Across(const RectF& r, Vec2 d) { return d.x != 0 ? Span{r.y, r.y + r.h} : Span{r.x, r.x + r.w}; }

Ahead Measure(const RectF& from, const RectF& to, Vec2 d) {
  const Span f = Along(from, d), t = Along(to, d);
  const Span fa = Across(from, d), ta = Across(to, d);
  Ahead a;
  a.inBeam = fa.lo < ta.hi && ta.lo < fa.hi;
  a.ahead = a.inBeam ? t.Centre() > f.hi : t.lo >= f.hi;
  a.gap = std::max(0.f, t.lo - f.hi);
  a.farGap = std::max(0.f, t.hi - f.hi);
  a.aside = std::abs(ta.Centre() - fa.Centre());
  a.forward = t.Centre() - f.hi;
  a.sideGap = std::max({0.f, ta.lo - fa.hi, fa.lo - ta.hi});
  return a;
}

// The nearest control may still lie so far to the side that it is not that way at all (the back button at the
// top for Left on a wide button near the bottom): then the arrow does nothing. Within about 63 degrees it counts.
bool ThatWay(const Ahead& a) { return a.sideGap <= 2 * a.forward; }

// Whether `a` is the better next stop than `b`: one straight ahead wins over one off to the side (for up and
// down only when it is nearer than the other's far edge, so a row just below is not skipped for a button
// further down), then the nearer, the gap along the arrow counting far more than the offset across it.
bool Better(const Ahead& a, const Ahead& b, Vec2 d) {
  if (a.inBeam != b.inBeam) {
    const Ahead& beam = a.inBeam ? a : b;
    const Ahead& side = a.inBeam ? b : a;
    const bool beamWins = d.x != 0 || beam.gap < side.farGap;
    return beamWins == a.inBeam;
  }
  const auto weight = [](const Ahead& x) { return kAlongWeight * x.gap * x.gap + x.aside * x.aside; };
  return weight(a) < weight(b);
}

void Collect(const GameObject& o, std::vector<PointerTarget*>& out) {
  if (!o.ActiveInHierarchy()) return;
  if (PointerTarget* t = o.GetComponent<Button>()) out.push_back(t);
  if (PointerTarget* t = o.GetComponent<Toggle>()) out.push_back(t);
  for (auto& child : o.Children()) Collect(*child, out);
}

// The screen's main action (start, retry), or none.
PointerTarget* MainActionOf(const std::vector<PointerTarget*>& reachable) {
  auto main = std::find_if(reachable.begin(), reachable.end(), [](PointerTarget* t) { return t->firstFocus; });
  return main != reachable.end() ? *main : nullptr;
}

}  // namespace

void FocusNavigator::Start() {
  engine().input().KeyPressed().Subscribe([this](const Key& key) { OnKey(key); }).AddTo(Owned());
  engine().GuiSignal().Subscribe([this](Renderer* renderer) { DrawRing(*renderer); }).AddTo(Owned());
}

void FocusNavigator::Update() {
  // A press this navigator queued is the keyboard's; any other is the player turning to the pointer.
  if (engine().input().PointerWentDown() && !std::exchange(pressPending_, false)) ringShown_ = false;
  // A panel that now covers the focused control (a round's result over its buttons) takes the focus to its
  // main action; without one the ring only hides, so a control that is briefly out of play keeps the focus.
  if (ringShown_ && focused_.Get() && !IsReachable(focused_.Get())) FocusMainAction();
}

bool FocusNavigator::IsReachable(const PointerTarget* t) const {
  return t && t->IsActiveAndEnabled() && t->Interactable() &&
         engine().world().HitTest(t->gameObject().WorldRect().Center()) == t;
}

PointerTarget* FocusNavigator::Focused() const {
  PointerTarget* t = focused_.Get();
  return t && t->IsActiveAndEnabled() ? t : nullptr;
}

std::vector<PointerTarget*> FocusNavigator::Reachable() const {
  std::vector<PointerTarget*> all, reachable;
  Collect(engine().world().Root(), all);
  for (PointerTarget* t : all)
    if (IsReachable(t)) reachable.push_back(t);
  return reachable;
}

void FocusNavigator::OnKey(Key key) {
  const bool arrow = key == Key::Left || key == Key::Right || key == Key::Up || key == Key::Down;
  if (arrow && engine().input().ArrowsClaimed()) return;
  switch (key) {
    case Key::Tab:
      MoveBy(1);
      break;
    case Key::BackTab:
      MoveBy(-1);
      break;
    case Key::Left:
      MoveToward({-1, 0});
      break;
    case Key::Right:
      MoveToward({1, 0});
      break;
    case Key::Up:
      MoveToward({0, -1});
      break;
    case Key::Down:
      MoveToward({0, 1});
      break;
    case Key::Return:
    case Key::Space:
      Press();
      break;
    default:
      return;
  }
}

// Keeps the focus on a reachable control, or gives it to the main action or the first one; false when it moved
// or there is none.
bool FocusNavigator::EnsureFocus() {
  ringShown_ = true;
  const auto reachable = Reachable();
  if (reachable.empty()) {
    focused_ = nullptr;
    return false;
  }
  if (std::find(reachable.begin(), reachable.end(), focused_.Get()) == reachable.end()) {
    PointerTarget* main = MainActionOf(reachable);
    focused_ = main ? main : reachable.front();
    return false;
  }
  return true;
}

void FocusNavigator::FocusMainAction() {
  if (PointerTarget* main = MainActionOf(Reachable())) focused_ = main;
}

void FocusNavigator::MoveBy(int step) {
  if (!EnsureFocus()) return;
  const auto reachable = Reachable();
  const auto at = std::find(reachable.begin(), reachable.end(), focused_.Get()) - reachable.begin();
  const auto count = static_cast<std::ptrdiff_t>(reachable.size());
  focused_ = reachable[static_cast<size_t>(((at + step) % count + count) % count)];
}

// The nearest control in that direction, measured between the edges of what the player sees of each.
void FocusNavigator::MoveToward(Vec2 direction) {
  if (!EnsureFocus()) return;
  const RectF from = FrameOf(*focused_);
  PointerTarget* best = nullptr;
  Ahead bestPlace;
  for (PointerTarget* t : Reachable()) {
    if (t == focused_.Get()) continue;
    const Ahead place = Measure(from, FrameOf(*t), direction);
    if (place.ahead && (!best || Better(place, bestPlace, direction))) {
      best = t;
      bestPlace = place;
    }
  }
  if (best && ThatWay(bestPlace)) focused_ = best;
}

RectF FocusNavigator::FrameOf(const PointerTarget& t) {
  const GameObject* frame = t.focusFrame.Get();
  return (frame ? *frame : t.gameObject()).WorldRect();
}

std::optional<RectF> FocusNavigator::RingFrame() const {
  const PointerTarget* t = focused_.Get();
  if (!ringShown_ || !IsReachable(t)) return std::nullopt;
  return FrameOf(*t);
}

void FocusNavigator::Press() {
  if (!EnsureFocus() && !focused_.Get()) return;
  // The same press and release a tap at its centre makes, so every click stream, throttle and sound applies.
  const Vec2 centre = focused_->gameObject().WorldRect().Center();
  engine().QueuePointer({PointerPhase::Down, centre, true});
  engine().QueuePointer({PointerPhase::Up, centre, true});
  pressPending_ = true;
}

void FocusNavigator::DrawRing(Renderer& renderer) const {
  const std::optional<RectF> frame = RingFrame();
  if (!frame) return;
  const RectF r = *frame;
  const float w = kRingWidth;
  renderer.FillRect({r.x - w, r.y - w, r.w + 2 * w, w}, kRing);
  renderer.FillRect({r.x - w, r.y + r.h, r.w + 2 * w, w}, kRing);
  renderer.FillRect({r.x - w, r.y, w, r.h}, kRing);
  renderer.FillRect({r.x + r.w, r.y, w, r.h}, kRing);
}

}  // namespace engine
