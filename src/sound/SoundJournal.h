#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace gamelib {

// Every effect and music start, with its key name and the volume it started at, until someone takes them
// (the automation's `sounds` command). It keeps nothing until enabled, so a normal run does not grow it, and
// only the latest kCapacity starts when nobody takes them; the older ones are counted as dropped.
class SoundJournal {
 public:
  static constexpr std::size_t kCapacity = 4096;

  struct Entry {
    std::string key;
    float volume;
  };

  void Enable() { enabled_ = true; }
  void Record(std::string key, float volume);
  std::vector<Entry> Take();
  // How many starts were dropped since the last call, to make room for newer ones.
  std::size_t TakeDropped();

 private:
  std::deque<Entry> entries_;
  std::size_t dropped_ = 0;
  bool enabled_ = false;
};

}  // namespace gamelib
