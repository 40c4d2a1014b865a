#pragma once

#include <string>
#include <vector>

namespace gamelib {

// Every effect and music start, with its key name and the volume it started at, until someone takes them
// (the automation's `sounds` command). It keeps nothing until enabled, so a normal run does not grow it.
class SoundJournal {
 public:
  struct Entry {
    std::string key;
    float volume;
  };

  void Enable() { enabled_ = true; }
  void Record(std::string key, float volume) {
    if (enabled_) entries_.push_back({std::move(key), volume});
  }
  std::vector<Entry> Take();

 private:
  std::vector<Entry> entries_;
  bool enabled_ = false;
};

}  // namespace gamelib
