#pragma once

namespace engine {
class GameObject;
}

namespace gamelib {

// An object that a pool of poolables can hand out again: it tells its kind, whether it is free, and how to
// start over.
template <class T>
class IPoolableObj {
 public:
  virtual ~IPoolableObj() = default;
  virtual T GetTypeID() const = 0;
  virtual bool IsFree() const = 0;
  virtual void OnReset() = 0;
  virtual engine::GameObject& GetObj() const = 0;
};

}  // namespace gamelib
