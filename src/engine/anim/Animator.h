#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"

namespace engine {

// Named clips driven by triggers. A clip is a function of its progress 0..1 applied to the object each frame.
class Animator : public Component {
 public:
  using Clip = std::function<void(GameObject&, float progress)>;

  void AddClip(const std::string& name, double seconds, Clip clip);
  // Starts the clip of that name from its beginning; unknown names do nothing.
  void SetTrigger(const std::string& name);
  bool IsPlaying() const { return !current_.empty(); }
  const std::string& Current() const { return current_; }

  void Update() override;

 private:
  struct Entry {
    double seconds;
    Clip clip;
  };
  std::map<std::string, Entry> clips_;
  std::string current_;
  double elapsed_ = 0;
};

}  // namespace engine
