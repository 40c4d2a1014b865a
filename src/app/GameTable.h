#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shared/GameKind.h"

namespace engine {
class GameObject;
}
namespace game {
class GameScene;
}

namespace app {

// One game of the program: what the layers below know of it (its kind, which they are handed), how its screen is
// built, and what the command line lets it take.
struct GameEntry {
  concent::GameKind kind;
  // Builds the game's screen under `screens`, inactive; `stage` is the command line's stage script, if any.
  game::GameScene& (*build)(engine::GameObject& screens, const std::string& stage);
  // Takes --stage: what keeps the path given from being played ("" when nothing does); none for a game that plays
  // no stage files.
  std::string (*stageProblem)(const std::string& path) = nullptr;
  // Builds the game's own choices on the mode-select screen under `screen`, in place of the difficulty and mode
  // cards, which are `height` tall: `top` is the first one's top edge and `step` the distance to the next one's.
  // None: the game shows those cards.
  engine::GameObject& (*buildSetup)(engine::GameObject& screen, float top, float step, float height) = nullptr;
};

// The one list of the games: the command line, the mode-select screen, the GAME slot, the leaderboards and the
// tests that walk every game all read it. A game's row is all a new game adds outside its folder, with its texts.
class GameTable {
 public:
  // Every game, in the order of the mode-select screen's tabs; the first is the one played by default.
  static std::span<const GameEntry> All();
  // The game named `name` on the command line, or none.
  static const GameEntry* Find(std::string_view name);
  // The game named `name`, or the default game for a name that is none of them (an empty one).
  static const GameEntry& NamedOrDefault(std::string_view name);
  // The kinds of All(), in the same order, as the layers below take them.
  static concent::GameKinds Kinds();
  // The names of All(), in the same order.
  static std::vector<std::string> Names();
};

}  // namespace app
