#include "engine/ui/FocusNavigator.h"

#include <algorithm>
#include <functional>
#include <limits>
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

void Collect(const GameObject& o, std::vector<PointerTarget*>& out) {
  if (!o.ActiveInHierarchy()) return;
  if (PointerTarget* t = o.GetComponent<Button>()) out.push_back(t);
  if (PointerTarget* t = o.GetComponent<Toggle>()) out.push_back(t);
  for (auto& child : o.Children()) Collect(*child, out);
}

}  // namespace

void FocusNavigator::Start() {
  engine().input().KeyPressed().Subscribe([this](const Key& key) { OnKey(key); }).AddTo(Owned());
  engine().GuiSignal().Subscribe([this](Renderer* renderer) { DrawRing(*renderer); }).AddTo(Owned());
}

void FocusNavigator::Update() {
  // A press this navigator queued is the keyboard's; any other is the player turning to the pointer.
  if (engine().input().PointerWentDown() && !std::exchange(pressPending_, false)) ringShown_ = false;
}

PointerTarget* FocusNavigator::Focused() const {
  PointerTarget* t = focused_.Get();
  return t && t->IsActiveAndEnabled() ? t : nullptr;
}

std::vector<PointerTarget*> FocusNavigator::Reachable() const {
  std::vector<PointerTarget*> all, reachable;
  Collect(engine().world().Root(), all);
  const World& world = engine().world();
  for (PointerTarget* t : all)
    if (t->IsActiveAndEnabled() && t->Interactable() && world.HitTest(t->gameObject().WorldRect().Center()) == t)
      reachable.push_back(t);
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

// Keeps the focus on a reachable control, or gives it to the first one; false when there is none.
bool FocusNavigator::EnsureFocus() {
  ringShown_ = true;
  const auto reachable = Reachable();
  if (reachable.empty()) {
    focused_ = nullptr;
    return false;
  }
  if (std::find(reachable.begin(), reachable.end(), focused_.Get()) == reachable.end()) {
    auto first = std::find_if(reachable.begin(), reachable.end(), [](PointerTarget* t) { return t->firstFocus; });
    focused_ = first != reachable.end() ? *first : reachable.front();
    return false;
  }
  return true;
}

void FocusNavigator::MoveBy(int step) {
  if (!EnsureFocus()) return;
  const auto reachable = Reachable();
  const auto at = std::find(reachable.begin(), reachable.end(), focused_.Get()) - reachable.begin();
  const auto count = static_cast<std::ptrdiff_t>(reachable.size());
  focused_ = reachable[static_cast<size_t>(((at + step) % count + count) % count)];
}

// The nearest control whose centre lies ahead in that direction, nearer to its line counting more.
void FocusNavigator::MoveToward(Vec2 direction) {
  if (!EnsureFocus()) return;
  const Vec2 from = focused_->gameObject().WorldRect().Center();
  PointerTarget* best = nullptr;
  float bestCost = std::numeric_limits<float>::max();
  for (PointerTarget* t : Reachable()) {
    const Vec2 to = t->gameObject().WorldRect().Center();
    const float ahead = (to.x - from.x) * direction.x + (to.y - from.y) * direction.y;
    const float aside = std::abs((to.x - from.x) * direction.y - (to.y - from.y) * direction.x);
    if (t == focused_.Get() || ahead <= 0) continue;
    const float cost = ahead + 2 * aside;
    if (cost < bestCost) {
      bestCost = cost;
      best = t;
    }
  }
  if (best) focused_ = best;
}

void FocusNavigator::Press() {
  if (!EnsureFocus() && !focused_.Get()) return;
  // The same press and release a tap at its centre makes, so every click stream, throttle and sound applies.
  const Vec2 centre = focused_->gameObject().WorldRect().Center();
  engine().QueuePointer({PointerPhase::Down, centre});
  engine().QueuePointer({PointerPhase::Up, centre});
  pressPending_ = true;
}

void FocusNavigator::DrawRing(Renderer& renderer) const {
  const PointerTarget* t = focused_.Get();
  if (!ringShown_ || !t || !t->IsActiveAndEnabled()) return;
  const RectF r = t->gameObject().WorldRect();
  const float w = kRingWidth;
  renderer.FillRect({r.x - w, r.y - w, r.w + 2 * w, w}, kRing);
  renderer.FillRect({r.x - w, r.y + r.h, r.w + 2 * w, w}, kRing);
  renderer.FillRect({r.x - w, r.y, w, r.h}, kRing);
  renderer.FillRect({r.x + r.w, r.y, w, r.h}, kRing);
}

}  // namespace engine
