#pragma once

#include <functional>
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

class GamesService;

// The games stand-in's leaderboard screen, over the game until its close button is tapped: one board at a
// time, titled, its best scores with the moment each was sent, and buttons to the boards before and after.
// The boards are those with scores and the one asked for. The objects are built by the layout.
class LeaderboardView : public engine::Component {
 public:
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::Text> boardTitle;
  engine::Ref<engine::Text> list;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> previousButton;
  engine::Ref<engine::Button> nextButton;
  // Shown in place of the list while the board has no score; its text is the layout's, in the player's language.
  engine::Ref<engine::GameObject> emptyNote;
  // Shown while the scores could not be read (another copy holds them): the list is the one read last.
  engine::Ref<engine::GameObject> busyNote;
  // The game's boards in the order the player moves through them; others come after, by id.
  std::vector<std::string> boardOrder;
  // A board's title in the player's language; unset: its id.
  std::function<std::string(const std::string&)> titleOf;

  void Start() override;
  void LateUpdate() override;

  // The boards to move through: those with scores and `asked`, in order.
  std::vector<std::string> Boards(const std::vector<ScoreStore::Entry>& scores, const std::string& asked) const;
  // The rows of one board, one a line: rank, score, the player's name (from a shared server), when it was sent.
  static std::string Describe(const std::vector<ScoreStore::Entry>& scores, const std::string& board);

 private:
  void Move(int step);
  void Show(GamesService& service);

  bool drawn_ = false;  // whether what is on screen is up to date with the three below
  std::string drawnBoard_;
  int drawnRead_ = -1;
  bool drawnBusy_ = false;
};

}  // namespace platform
