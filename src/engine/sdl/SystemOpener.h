#pragma once

#include <string>

namespace engine {

// The desktop's own link opener (xdg-open), started directly, without a shell between it and the link.
class SystemOpener {
 public:
  // Starts the opener on a checked link; false when it could not be started (no browser set up here).
  static bool Open(const std::string& url);
};

}  // namespace engine
