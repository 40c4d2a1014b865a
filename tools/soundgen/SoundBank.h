#pragma once

#include <string>
#include <vector>

namespace soundgen {

// Every clip the game loads, by its resource name under Sound/.
class SoundBank {
 public:
  struct Clip {
    std::string name;
    std::vector<float> samples;
  };

  static std::vector<Clip> All();
};

}  // namespace soundgen
