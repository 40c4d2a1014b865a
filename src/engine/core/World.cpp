/*
 * Steps the components of a scene, draws its object tree, finds what a press lands on and removes
 * what was queued for destruction. Register numbers each component, and Track keeps it in the
 * update and late update lists that the passes walk. Drawing and hit testing go through the tree
 * in the same order, so a later hit replaces an earlier one and the topmost wins. Destroyed
 * objects and components wait in queues until FlushDestroyed, which also clears the null slots
 * Unregister leaves.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/CanvasGroup.h"
#include "engine/core/Graphic.h"
#include "engine/core/Log.h"
#include "engine/core/PointerTarget.h"
#include "engine/render/Renderer.h"

namespace engine {

World::World(Engine& engine, Scheduler& scheduler) : engine_(engine), scheduler_(scheduler) {
  root_ = std::make_unique<GameObject>(*this, "", nullptr);
}

World::~World() {
  root_->NotifyDestroy();
  // Freed here, the tree goes while the lists and vectors declared after root_ still exist; left
  // to member destruction, those would go first.
  root_.reset();
}

GameObject* World::Find(const std::string& query) const {
  GameObject* at = root_.get();
  size_t start = 0;
  // The `<=` lets a trailing slash yield one more, empty name, so "A/" finds nothing, just like
  // "A//B".
  while (at && start <= query.size()) {
    size_t slash = query.find('/', start);
    std::string name = query.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    at = name.empty() ? nullptr : at->FindDescendant(name);
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return at == root_.get() ? nullptr : at;
}

void World::Register(Component* c) {
  // Numbers only grow and are not reused, so one still identifies its component after that
  // component is gone.
  c->order_ = nextOrder_++;
  components_.push_back(c);
  Track(c);
}

namespace {

void Place(StepList& list, bool& in, bool wanted, Component* c) {
  // The flag mirrors membership, so nothing is inserted twice or erased while absent, and an
  // unchanged place does not make a running walk search again.
  if (in == wanted) return;
  in = wanted;
  if (wanted)
    list.Insert(c);
  else
    list.Erase(c);
}

}  // namespace

void World::Unregister(Component* c) {
  auto it = std::find(components_.begin(), components_.end(), c);
  if (it != components_.end()) {
    *it = nullptr;
    compact_ = true;
  }
  Place(updates_, c->updating_, false, c);
  Place(lateUpdates_, c->lateUpdating_, false, c);
}

void World::Track(Component* c) {
  const bool live = c->IsActiveAndEnabled() && !c->owner_->Asleep();
  // A component without an update step still enters this list until started, because the update
  // pass is what calls Start.
  Place(updates_, c->updating_, live && (!c->started_ || (c->steps_ & Component::kUpdates)), c);
  Place(lateUpdates_, c->lateUpdating_, live && (c->steps_ & Component::kLateUpdates), c);
}

// One failing component must not end the game: it is logged with its object's name and switched off.
template <void (Component::*step)()>
void World::Guarded(Component& c) {
  try {
    (c.*step)();
  } catch (const std::exception& e) {
    Log::ErrorFormat("{0}: {1} (component disabled)", c.gameObject().Name(), e.what());
    c.SetEnabled(false);
  }
}

// Components added during a pass wait for the next one.
void World::UpdateComponents() {
  updates_.ForEach(nextOrder_, [this](Component& c) {
    if (!c.started_) {
      // Copied because Start may destroy the component: Holds asks by number, without touching c.
      // started_ is set before the call, so a Start that throws is not run a second time.
      const std::uint64_t order = c.order_;
      c.started_ = true;
      Guarded<&Component::Start>(c);
      if (!updates_.Holds(order)) return;  // its Start deactivated, disabled or removed it
      Track(&c);
      if (!c.updating_) return;  // nothing to do each frame
    }
    Guarded<&Component::Update>(c);
  });
}

void World::LateUpdateComponents() {
  lateUpdates_.ForEach(nextOrder_, [](Component& c) {
    if (c.started_) Guarded<&Component::LateUpdate>(c);
  });
}

namespace {

void DrawNode(const GameObject& o, Renderer& r, const RectF& parentRect, Vec2 parentScale, float alpha) {
  if (!o.ActiveSelf()) return;
  RectF box = o.PlaceIn(parentRect, parentScale);
  Vec2 scale{parentScale.x * o.LocalScale().x, parentScale.y * o.LocalScale().y};
  if (o.Group()) alpha *= o.Group()->alpha;
  // Group alphas multiply down the tree, 0.5 inside 0.5 giving 0.25, and a subtree that is all but
  // invisible is skipped whole.
  if (alpha <= 0.001f) return;
  for (Graphic* g : o.Graphics())
    if (g->Enabled()) g->Draw(r, box, alpha);
  // Pushed after the object's own graphics, so the clip cuts only its children.
  if (o.Clips()) r.PushClip(box);
  for (auto& child : o.Children()) DrawNode(*child, r, box, scale, alpha);
  if (o.Clips()) r.PopClip();
}

struct Hit {
  PointerTarget* target = nullptr;
  const GameObject* object = nullptr;  // whose graphic caught the press
};

void HitNode(const GameObject& o, Vec2 pos, const RectF& parentRect, Vec2 parentScale, bool interactable, Hit& hit) {
  if (!o.ActiveSelf()) return;
  if (o.Group() && !o.Group()->blocksRaycasts) return;
  if (o.Group() && !o.Group()->interactable) interactable = false;
  RectF box = o.PlaceIn(parentRect, parentScale);
  Vec2 scale{parentScale.x * o.LocalScale().x, parentScale.y * o.LocalScale().y};
  bool caught = false;
  for (Graphic* g : o.Graphics())
    if (g->Enabled() && g->raycastTarget && box.Contains(pos)) caught = true;
  if (caught) {
    // The nearest target at or above the graphic takes the press; a plain graphic swallows it.
    PointerTarget* t = o.GetComponentInParent<PointerTarget>();
    // When the nearest target cannot take the press, no higher one is tried and the target is
    // null; this also discards a target found earlier beneath it.
    hit.target = (t && interactable && t->IsActiveAndEnabled() && t->Interactable()) ? t : nullptr;
    hit.object = &o;
  }
  if (o.Clips() && !box.Contains(pos)) return;
  for (auto& child : o.Children()) HitNode(*child, pos, box, scale, interactable, hit);
}

Hit HitAt(const GameObject& root, Vec2 pos) {
  Hit hit;
  for (auto& child : root.Children()) HitNode(*child, pos, World::Canvas(), {1, 1}, true, hit);
  return hit;
}

}  // namespace

void World::Draw(Renderer& renderer) const {
  for (auto& child : root_->Children()) DrawNode(*child, renderer, Canvas(), {1, 1}, 1);
}

PointerTarget* World::HitTest(Vec2 pos) const { return HitAt(*root_, pos).target; }

const GameObject* World::TopmostAt(Vec2 pos) const { return HitAt(*root_, pos).object; }

void World::FlushDestroyed() {
  auto doomedComponents = std::move(doomedComponents_);
  doomedComponents_.clear();
  // Components go first, while their owners still exist; the loop below may free those owners.
  for (Component* c : doomedComponents) c->owner_->ForgetComponent(c);
  while (!doomed_.empty()) {
    // The queue is emptied into a local, so objects queued during these notifications land in
    // doomed_ and get another round.
    auto doomed = std::move(doomed_);
    doomed_.clear();
    // Objects below another doomed object go with it.
    std::erase_if(doomed, [](GameObject* o) {
      // This runs before anything is freed, since erasing an ancestor would leave the pointers to
      // its descendants dangling.
      for (GameObject* p = o->Parent(); p; p = p->Parent())
        if (p->IsDestroyed()) return true;
      return false;
    });
    for (GameObject* o : doomed) {
      o->NotifyDestroy();
      GameObject* parent = o->Parent();
      if (!parent) continue;
      std::erase_if(parent->children_, [o](auto& c) { return c.get() == o; });
    }
  }
  if (compact_) {
    // Left until last, so slots nulled during the removals above are cleared too.
    std::erase(components_, nullptr);
    compact_ = false;
  }
}

}  // namespace engine
