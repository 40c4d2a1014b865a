#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/CanvasGroup.h"
#include "engine/core/Graphic.h"
#include "engine/core/Log.h"
#include "engine/core/PointerTarget.h"
#include "engine/render/Renderer.h"

namespace engine {

World::World(Scheduler& scheduler) : scheduler_(scheduler) {
  root_ = std::make_unique<GameObject>(*this, "", nullptr);
}

World::~World() {
  root_->NotifyDestroy();
  root_.reset();
}

GameObject* World::Find(const std::string& query) const {
  GameObject* at = root_.get();
  size_t start = 0;
  while (at && start <= query.size()) {
    size_t slash = query.find('/', start);
    std::string name = query.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    at = name.empty() ? nullptr : at->FindDescendant(name);
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return at == root_.get() ? nullptr : at;
}

void World::Unregister(Component* c) {
  auto it = std::find(components_.begin(), components_.end(), c);
  if (it != components_.end()) {
    *it = nullptr;
    compact_ = true;
  }
}

void World::UpdateComponents() {
  // Components added during the pass wait for the next frame.
  size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (!c || !c->IsActiveAndEnabled()) continue;
    if (!c->started_) {
      c->started_ = true;
      Guarded(*c, &Component::Start);
      if (!components_[i] || !c->IsActiveAndEnabled()) continue;
    }
    Guarded(*c, &Component::Update);
  }
}

void World::LateUpdateComponents() {
  size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c && c->started_ && c->IsActiveAndEnabled()) Guarded(*c, &Component::LateUpdate);
  }
}

// One failing component must not end the game: it is logged with its object's name and switched off.
void World::Guarded(Component& c, void (Component::*step)()) {
  try {
    (c.*step)();
  } catch (const std::exception& e) {
    Log::ErrorFormat("{0}: {1} (component disabled)", c.gameObject().Name(), e.what());
    c.SetEnabled(false);
  }
}

namespace {

void DrawNode(const GameObject& o, Renderer& r, const RectF& parentRect, Vec2 parentScale, float alpha) {
  if (!o.ActiveSelf()) return;
  RectF box = o.PlaceIn(parentRect, parentScale);
  Vec2 scale{parentScale.x * o.localScale.x, parentScale.y * o.localScale.y};
  if (o.Group()) alpha *= o.Group()->alpha;
  if (alpha <= 0.001f) return;
  for (Graphic* g : o.Graphics())
    if (g->Enabled()) g->Draw(r, box, alpha);
  if (o.Clips()) r.PushClip(box);
  for (auto& child : o.Children()) DrawNode(*child, r, box, scale, alpha);
  if (o.Clips()) r.PopClip();
}

struct Hit {
  PointerTarget* target = nullptr;
};

void HitNode(const GameObject& o, Vec2 pos, const RectF& parentRect, Vec2 parentScale, bool interactable, Hit& hit) {
  if (!o.ActiveSelf()) return;
  if (o.Group() && !o.Group()->blocksRaycasts) return;
  if (o.Group() && !o.Group()->interactable) interactable = false;
  RectF box = o.PlaceIn(parentRect, parentScale);
  Vec2 scale{parentScale.x * o.localScale.x, parentScale.y * o.localScale.y};
  bool caught = false;
  for (Graphic* g : o.Graphics())
    if (g->Enabled() && g->raycastTarget && box.Contains(pos)) caught = true;
  if (caught) {
    // The nearest target at or above the graphic takes the press; a plain graphic swallows it.
    PointerTarget* t = o.GetComponentInParent<PointerTarget>();
    hit.target = (t && interactable && t->IsActiveAndEnabled() && t->Interactable()) ? t : nullptr;
  }
  if (o.Clips() && !box.Contains(pos)) return;
  for (auto& child : o.Children()) HitNode(*child, pos, box, scale, interactable, hit);
}

}  // namespace

void World::Draw(Renderer& renderer) const {
  for (auto& child : root_->Children()) DrawNode(*child, renderer, Canvas(), {1, 1}, 1);
}

PointerTarget* World::HitTest(Vec2 pos) const {
  Hit hit;
  for (auto& child : root_->Children()) HitNode(*child, pos, Canvas(), {1, 1}, true, hit);
  return hit.target;
}

void World::FlushDestroyed() {
  auto doomedComponents = std::move(doomedComponents_);
  doomedComponents_.clear();
  for (Component* c : doomedComponents) c->owner_->ForgetComponent(c);
  while (!doomed_.empty()) {
    auto doomed = std::move(doomed_);
    doomed_.clear();
    // Objects below another doomed object go with it.
    std::erase_if(doomed, [](GameObject* o) {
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
    std::erase(components_, nullptr);
    compact_ = false;
  }
}

}  // namespace engine
