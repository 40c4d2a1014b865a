#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/games/ModeStats.h"
#include "shared/GameKind.h"

namespace engine {
class BarChart;
class Button;
class GameObject;
class LineChart;
class Text;
}  // namespace engine

namespace concent {

class TextDatabase;

// The statistics screen, over whatever screen opened it: one page per game and mode with the rounds played,
// the best, the average of the last ten, the time played, a chart of the last scores and what the game keeps
// of its own; arrows move between the pages, a reset (after a yes/no question) forgets the play history but
// not the leaderboard. The objects are built by the layout.
class SceneStats : public engine::Component {
 public:
  static constexpr std::size_t kOperators = 4;

  engine::Ref<engine::Button> openButton;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> resetButton;
  engine::Ref<engine::Button> previousButton;
  engine::Ref<engine::Button> nextButton;
  engine::Ref<engine::Button> watchButton;  // offered while the page's best has a kept replay
  engine::Ref<engine::Text> pageTitle;
  engine::Ref<engine::Text> summary;
  engine::Ref<engine::Text> details;
  engine::Ref<engine::GameObject> scoresPart;  // the chart, its caption and its scale
  engine::Ref<engine::Text> chartTop;          // the highest score, at the top of the chart's scale
  engine::Ref<engine::LineChart> chart;
  engine::Ref<engine::GameObject> operatorPart;  // the quiz's bars and their labels
  engine::Ref<engine::BarChart> bars;
  std::array<engine::Ref<engine::Text>, kOperators> operatorLabels;
  engine::Ref<engine::GameObject> emptyNote;  // a page with no round yet
  engine::Ref<engine::GameObject> busyNote;   // the history could not be read now
  // The games in the order of their pages; a game with no round yet still has its NORMAL page.
  GameKinds games;
  // A page's title in the player's language.
  std::function<std::string(const platform::ModeStats&)> titleOf;
  // Plays the kept replay of the page's best, and reads it ahead while the page shows; set by the program,
  // which knows the games' screens.
  std::function<void(const platform::ModeStats&)> watch;
  std::function<void(const platform::ModeStats&)> prepare;

  // Hears its buttons and keys from now on: the layout calls it once the objects are set, as the screen is
  // built hidden and no Start of its own runs before it is first shown.
  void Listen();
  void LateUpdate() override;

  void Open();
  void Close();
  // Hides the screen at once, keeping its page, for a replay that plays on the game's screen below.
  void Leave();
  bool Shown() const { return shown_; }
  // The page on screen, once the history has been read.
  const platform::ModeStats* Page() const;

  // One page per game and mode: the games' own in table order, NORMAL first (a game without any: an empty NORMAL page),
  // then those of games not in the table.
  static std::vector<platform::ModeStats> Pages(const std::vector<platform::ModeStats>& read, GameKinds games);
  // The lines every game shows, and those of the game itself.
  static std::string Summary(const platform::ModeStats& stats, const TextDatabase& text);
  static std::string Details(const platform::ModeStats& stats, const TextDatabase& text);
  // An operator's bar label: its symbol, its accuracy and its mean answer time.
  static std::string OperatorLabel(const platform::ModeStats::Operator& op);

 private:
  void Read();
  void Move(int step);
  void AskToReset();
  void Watch();
  void Show();
  void ShowOperators(const platform::ModeStats& stats);
  bool OnTop() const;

  bool shown_ = false;
  bool reading_ = false;
  std::optional<std::vector<platform::ModeStats>> pages_;
  std::size_t page_ = 0;
};

}  // namespace concent
