#pragma once

#include <cstdint>
#include <string>

#include "app/layout/AppLayout.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
namespace game {
class SceneManager;
enum class eSceneType : std::int32_t;
}  // namespace game
namespace app {
struct GameEntry;
}

namespace app::layout {

// Keeps the GAME slot holding the game the player asked for: the title's start opens the command line's game,
// the mode-select screen's start the one its game row picked, a retry the one in play. A screen of another game
// replaces the slot's screen just before the slot is entered; the old one goes at the end of the frame.
class GameSlot {
 public:
  GameSlot(engine::GameObject& screens, game::SceneManager& manager, const AppOptions& options);

  // Builds the screen of `game` into the slot, dropping the one there.
  void Fill(const GameEntry& game);
  // The scene manager's hook before a screen is entered.
  void BeforeEnter(game::eSceneType target);
  // From now on the slot holds `game` whichever screen it is entered from (a replay watched); none: as above.
  void Play(const GameEntry* game) { played_ = game; }

 private:
  const GameEntry* Wanted() const;

  engine::Ref<engine::GameObject> screens_;
  engine::Ref<game::SceneManager> manager_;
  std::string stage_;
  const GameEntry* titleGame_;
  const GameEntry* built_ = nullptr;  // set by the first Fill
  const GameEntry* played_ = nullptr;
};

}  // namespace app::layout
