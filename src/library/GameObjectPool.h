#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "library/ObjectTemplate.h"

namespace gamelib {

// A fresh copy of the template under `parent`; null for a missing template or a failed copy.
inline engine::GameObject* MakeCopy(const ObjectTemplate& objTemplate, engine::GameObject& parent) {
  return objTemplate ? objTemplate(parent) : nullptr;
}

// GameObjectPool<T> keeps scene objects; GameObjectPool<T, U> (PoolableObjPool.h) keeps poolable
// components of kind U that decide for themselves when they are free.
template <class T, class U = void>
class GameObjectPool;

// Scene objects kept per key: switched-off copies are handed out again before new ones are made.
// Entries are never removed; one destroyed elsewhere stays in its list and is skipped.
template <class T>
class GameObjectPool<T, void> : public engine::Component {
 public:
  engine::GameObject* FindFreeObj(const T& type) const {
    auto it = objCacheDic_.find(type);
    if (it == objCacheDic_.end()) return nullptr;
    for (const auto& ref : it->second)
      if (engine::GameObject* obj = ref.Get(); obj && !obj->IsDestroyed() && !obj->ActiveSelf()) return obj;
    return nullptr;
  }

  void Add(const T& type, engine::GameObject* obj) { objCacheDic_[type].push_back(obj); }

  // A free object comes back unchanged, still switched off: the caller switches it on.
  // Without a parent the copy goes to the scene's root.
  engine::GameObject* Create(const T& type, const ObjectTemplate& objTemplate, engine::GameObject* parent,
                             bool findFree) {
    if (findFree)
      if (engine::GameObject* free = FindFreeObj(type)) return free;
    engine::GameObject* copy = MakeCopy(objTemplate, parent ? *parent : gameObject().world().Root());
    if (copy) Add(type, copy);
    return copy;
  }

  template <class U>
  U* Create(const T& type, const ObjectTemplate& objTemplate, engine::GameObject* parent, bool findFree) {
    engine::GameObject* obj = Create(type, objTemplate, parent, findFree);
    return obj ? obj->GetComponent<U>() : nullptr;
  }

  // Fills the pool ahead of use.
  void CreatePool(const ObjectTemplate& objTemplate, const T& type, int num, engine::GameObject* parent) {
    if (!objTemplate) return;
    for (int i = 0; i < num; ++i) Create(type, objTemplate, parent, false);
  }

 private:
  std::map<T, std::vector<engine::Ref<engine::GameObject>>> objCacheDic_;
};

}  // namespace gamelib
