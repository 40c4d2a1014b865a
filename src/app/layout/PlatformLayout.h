#pragma once

#include <optional>
#include <string>

namespace engine {
class World;
}

namespace app::layout {

// The platform services (ads, the ad policy, the games service, the deployment configuration) and, over
// everything else, what their stand-ins show: banner strips, the leaderboard, the web panel, the
// full-screen ad. `configPath` empty: the configuration among the assets. `scoresUrl`: the shared score
// server's connection string, over the configuration's; empty: the configuration's, if any; none: no server
// whatever the configuration says (a replay's scores never leave it).
void BuildPlatform(engine::World& world, const std::string& configPath,
                   const std::optional<std::string>& scoresUrl = std::string());

// A board's title in the player's language: its game, and the difficulty and mode it is kept for; an id of
// no board: the id.
std::string BoardTitle(const std::string& id);

}  // namespace app::layout
