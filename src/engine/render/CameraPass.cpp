/*
 * Works out camera by camera which objects get drawn and tells their components. Run sorts the
 * awake cameras, and for each one Collect walks the tree into drawn_, then Tell notifies from that
 * list and adds to seen_. ReportVisibility compares seen_ with visible_, the set left by the pass
 * before, and swaps the two. Callbacks may destroy objects, so the sets hold Refs instead of bare
 * pointers.
 */
#include "engine/render/CameraPass.h"

#include <algorithm>

#include "engine/core/CanvasGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Graphic.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

bool DrawsSomething(const GameObject& o) {
  return std::any_of(o.Graphics().begin(), o.Graphics().end(), [](const Graphic* g) { return g->Enabled(); });
}

// Runs `f` on every active, enabled component of `o`, tolerating components added meanwhile.
template <class F>
void ForActive(const GameObject& o, F&& f) {
  // Goes by index because a callback that adds a component may move the vector's storage. The
  // count taken here leaves newcomers out, and the second bound covers a list that shrank.
  const auto& components = o.Components();
  size_t n = components.size();
  for (size_t i = 0; i < n && i < components.size(); ++i)
    if (Component* c = components[i].get(); c->IsActiveAndEnabled()) f(*c);
}

}  // namespace

void CameraPass::Remove(const Camera* camera) { std::erase(cameras_, camera); }

Camera* CameraPass::Main() const {
  for (Camera* c : cameras_)
    if (c->IsActiveAndEnabled() && c->gameObject().tag == "MainCamera") return c;
  return nullptr;
}

void CameraPass::Run(const GameObject& root) {
  // When the last camera has gone but objects are still marked visible, the pass goes on, so that
  // they hear OnBecameInvisible.
  if (cameras_.empty() && visible_.order.empty()) return;
  std::vector<Camera*> order;
  std::copy_if(cameras_.begin(), cameras_.end(), std::back_inserter(order),
               [](const Camera* c) { return c->IsActiveAndEnabled() && !c->gameObject().Asleep(); });
  const std::uint64_t sleepChanges = root.world().SleepChanges();
  if (order.empty() && restingAt_ == sleepChanges) return;
  // Stable, so cameras of equal depth keep the order in which they were added.
  std::stable_sort(order.begin(), order.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  seen_.Clear();
  for (Camera* camera : order) {
    Ref<Camera> alive = camera;  // an earlier camera's listeners may destroy it
    if (!alive) continue;
    drawn_.clear();
    RectF view = camera->View();
    // Each camera walks the whole tree afresh, from the canvas rectangle, unit scale and full
    // alpha.
    for (auto& child : root.Children()) Collect(*child, view, World::Canvas(), {1, 1}, 1);
    Tell(*camera);
  }
  const bool onlySleepersVisible = ReportVisibility();
  restingAt_ = order.empty() && onlySleepersVisible ? std::optional(sleepChanges) : std::nullopt;
}

// Follows the drawing walk: what it skips, and what falls outside the view or a clipping parent, is not drawn.
void CameraPass::Collect(const GameObject& o, const RectF& view, const RectF& parentRect, Vec2 parentScale,
                         float alpha) {
  if (!o.ActiveSelf() || o.Asleep()) return;
  RectF box = o.PlaceIn(parentRect, parentScale);
  Vec2 scale{parentScale.x * o.LocalScale().x, parentScale.y * o.LocalScale().y};
  // Group alphas multiply down the tree: 0.05 inside 0.01 gives 0.0005, under the cutoff below,
  // and the whole subtree is left out.
  if (o.Group()) alpha *= o.Group()->alpha;
  if (alpha <= 0.001f) return;
  if (DrawsSomething(o) && box.Overlaps(view)) drawn_.push_back(const_cast<GameObject*>(&o));
  // Only a clipping object narrows the view for its children. Others may have children outside
  // their own box, so the walk goes on even when the parent itself misses the view.
  RectF inner = o.Clips() ? view.Intersect(box) : view;
  for (auto& child : o.Children()) Collect(*child, inner, box, scale, alpha);
}

void CameraPass::Tell(const Camera& camera) {
  for (const Ref<GameObject>& ref : drawn_) {
    GameObject* o = ref.Get();
    if (!o || o->IsDestroyed()) continue;
    // An object under two cameras hears OnWillDraw from both but enters seen_ once.
    seen_.Add(ref);
    ForActive(*o, [&camera](Component& c) { c.OnWillDraw(camera); });
  }
}

bool CameraPass::Drawn::Holds(const GameObject* o) const {
  auto it = index.find(o);
  return it != index.end() && it->second.Get() == o;  // not a new object at a freed address
}

void CameraPass::Drawn::Add(const Ref<GameObject>& ref) {
  // The index refuses an object it already holds, so order lists it once, at its first place.
  if (index.emplace(ref.Get(), ref).second) order.push_back(ref);
}

void CameraPass::Drawn::Clear() {
  order.clear();
  index.clear();
}

bool CameraPass::ReportVisibility() {
  // Taken before the loop below carries sleepers into seen_, so it tells whether a camera drew
  // anything in this pass.
  const bool nothingSeen = seen_.order.empty();
  for (const Ref<GameObject>& ref : seen_.order)
    if (!visible_.Holds(ref.Get())) ForActive(*ref, [](Component& c) { c.OnBecameVisible(); });
  bool onlySleepers = nothingSeen;
  for (const Ref<GameObject>& ref : visible_.order) {
    GameObject* o = ref.Get();
    if (!o || o->IsDestroyed() || seen_.Holds(o)) continue;
    if (o->Asleep()) {
      seen_.Add(ref);  // unseen while it sleeps, it stays as visible as it was
    } else {
      onlySleepers = false;
      ForActive(*o, [](Component& c) { c.OnBecameInvisible(); });
    }
  }
  // This pass's set becomes the one the next pass compares with.
  std::swap(visible_, seen_);
  seen_.Clear();
  return onlySleepers;
}

}  // namespace engine
