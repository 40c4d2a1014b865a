#pragma once

#include <memory>

namespace engine {

// Every object and component owns a Lifetime; a Ref to it tests as gone once the owner is deleted,
// so code holding one never touches freed memory.
class Lifetime {
 public:
  std::weak_ptr<const char> Token() const { return token_; }

 private:
  std::shared_ptr<const char> token_ = std::make_shared<const char>(0);
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : ptr_(target), token_(target ? target->LifetimeToken() : std::weak_ptr<const char>()) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return token_.expired() ? nullptr : ptr_; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<const char> token_;
};

}  // namespace engine
