#pragma once

#include <string>
#include <vector>

namespace gamelib {

// Every effect and music start, with its key name and the volume it started at, until someone takes them
// (the automation's `sounds` command).
class SoundJournal {
 public:
  struct Entry {
    std::string key;
    float volume;
  };

  void Record(std::string key, float volume) { entries_.push_back({std::move(key), volume}); }
  std::vector<Entry> Take();

 private:
  std::vector<Entry> entries_;
};

}  // namespace gamelib
