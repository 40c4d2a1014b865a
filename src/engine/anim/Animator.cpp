/*
 * Plays one clip at a time: SetTrigger replaces the current clip and applies progress 0 at once,
 * then Update advances it until it reaches 1.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/runtime/Engine.h"

namespace engine {

void Animator::AddClip(const std::string& name, double seconds, Clip clip) {
  clips_[name] = Entry{seconds, std::move(clip)};
}

void Animator::SetTrigger(const std::string& name) {
  auto it = clips_.find(name);
  if (it == clips_.end()) return;
  current_ = name;
  elapsed_ = 0;
  it->second.clip(gameObject(), 0);
}

void Animator::Update() {
  if (current_.empty()) return;
  Entry& e = clips_[current_];
  elapsed_ += engine().time().deltaTime;
  // A length of zero or less finishes on the first update instead of dividing by zero.
  float progress = e.seconds > 0 ? static_cast<float>(std::min(1.0, elapsed_ / e.seconds)) : 1.0f;
  e.clip(gameObject(), progress);
  if (progress >= 1) current_.clear();
}

}  // namespace engine
