#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/games/ScoreStore.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace platform {

// The games stand-in's leaderboard screen: the best scores sent to each board with their dates, over the
// game, until its close button is tapped. The objects are built by the layout.
class LeaderboardView : public engine::Component {
 public:
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::Text> list;
  engine::Ref<engine::Button> closeButton;
  // Shown in place of the list while no score has been stored; its text is the layout's, in the player's language.
  engine::Ref<engine::GameObject> emptyNote;

  void Start() override;
  void LateUpdate() override;

  static std::string Describe(const std::vector<ScoreStore::Entry>& best);
};

}  // namespace platform
