#pragma once

#include <string>

#include "app/CommandLine.h"
#include "engine/replay/Recording.h"

namespace engine {
class Engine;
}

namespace app {

// What of a run a recording keeps in its header, and a replay's command line made again from it.
class RecordingOptions {
 public:
  // The run as it begins: the seed, the step, the choices of the command line and every stored setting.
  static engine::RecordingHeader Header(const CommandLine& line, engine::Engine& engine);
  // Sets the replay's seed, step and choices as the header says; what is wrong with them, or empty.
  static std::string Apply(const engine::RecordingHeader& header, CommandLine& line);
};

}  // namespace app
