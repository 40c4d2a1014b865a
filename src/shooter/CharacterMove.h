#pragma once

namespace engine {
class GameObject;
struct Time;
}  // namespace engine

namespace stg01 {

// A movement pattern: moves one transform each time it is stepped. The base stands still.
class CharacterMove {
 public:
  explicit CharacterMove(engine::GameObject& transform) : m_tranform(&transform) {}
  virtual ~CharacterMove() = default;
  CharacterMove(const CharacterMove&) = delete;
  CharacterMove& operator=(const CharacterMove&) = delete;

  virtual void Start() {}
  virtual void Update() {}

 protected:
  engine::GameObject& Transform() const { return *m_tranform; }
  // The engine's time, of the world the moved object is in.
  const engine::Time& Clock() const;
  // The scaled frame time, in seconds.
  float DeltaTime() const;

 private:
  engine::GameObject* m_tranform;
};

}  // namespace stg01
