#pragma once

#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "library/GameObjectPool.h"
#include "library/IPoolableObj.h"

namespace gamelib {

// Poolable components of kind U kept per type id: a free one is reset and handed out again before a new
// copy of the template is made. Entries whose object has been destroyed are skipped.
template <class T, class U>
class GameObjectPool {
 public:
  U* FindFreeObj(const T& type) const {
    auto it = objCacheDic_.find(type);
    if (it == objCacheDic_.end()) return nullptr;
    for (const Entry& e : it->second)
      if (e.object && e.obj->IsFree()) return e.obj;
    return nullptr;
  }

  void AddPoolableObj(U* obj) { objCacheDic_[obj->GetTypeID()].push_back({obj, &obj->GetObj()}); }

  // A new copy goes under `parent`.
  U* Create(const T& type, const ObjectTemplate& objTemplate, engine::GameObject& parent, bool findFree) {
    U* obj = findFree ? FindFreeObj(type) : nullptr;
    if (!obj) obj = MakeNew(objTemplate, parent);
    if (obj) obj->OnReset();
    return obj;
  }

  // Fills the pool ahead of use.
  void CreatePool(const ObjectTemplate& objTemplate, const T& type, int num, engine::GameObject& parent) {
    if (!objTemplate) return;
    for (int i = 0; i < num; ++i) Create(type, objTemplate, parent, false);
  }

  size_t Count(const T& type) const {
    auto it = objCacheDic_.find(type);
    return it == objCacheDic_.end() ? 0 : it->second.size();
  }

 private:
  struct Entry {
    U* obj;
    engine::Ref<engine::GameObject> object;  // tells when obj has gone with its object
  };

  U* MakeNew(const ObjectTemplate& objTemplate, engine::GameObject& parent) {
    engine::GameObject* copy = MakeCopy(objTemplate, parent);
    U* obj = copy ? copy->GetComponent<U>() : nullptr;
    if (obj) AddPoolableObj(obj);
    return obj;
  }

  std::map<T, std::vector<Entry>> objCacheDic_;
};

}  // namespace gamelib
