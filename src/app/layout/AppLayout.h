#pragma once

#include <string>

namespace engine {
class World;
}

namespace app::layout {

struct AppOptions {
  std::string game = "quiz";
  std::string config;  // the deployment configuration; empty: the one among the assets
  std::string stage;   // the shooter's stage script file; empty: the stage's own
};

// Builds every object of the program: services, the four screens, the overlays, the input blocker.
void BuildApp(engine::World& world, const AppOptions& options);

}  // namespace app::layout
