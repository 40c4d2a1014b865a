#pragma once

#include <optional>
#include <string>

#include "shared/PracticeSetup.h"

namespace engine {
class World;
}

namespace app::layout {

struct AppOptions {
  std::string game;     // the --game name; empty: the first of the table of games
  std::string config;   // the deployment configuration; empty: the one among the assets
  std::string stage{};  // a stage script file the shooter plays instead of each stage's own; empty: none
  int puzzleSide = 0;   // the slide puzzle's side for this run; 0: the stored one
  // The quiz's practice set-up for this run, over the stored one; none: the stored choice.
  std::optional<concent::PracticeSetup> practice{};
  std::string scores{};  // the shared score server's connection string; empty: the configuration's, if any
  bool replay = false;   // a replay: its scores stay in its own sandbox and never reach a server
};

// Builds every object of the program: services, the four screens, the overlays, the input blocker.
void BuildApp(engine::World& world, const AppOptions& options);

}  // namespace app::layout
