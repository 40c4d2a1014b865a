#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/replay/Recording.h"
#include "shared/RoundChoices.h"

namespace engine {
struct BackendEvents;
class Button;
class GameObject;
class Replayer;
class Text;
}  // namespace engine
namespace platform {
struct ModeStats;
}
namespace concent {
class SceneStats;
struct GameKind;
}  // namespace concent

namespace app {

namespace layout {
class GameSlot;
}

// Plays the kept replay of a best round on its game's own screen, from the statistics screen: the round starts
// from the replay's choices and random generator, takes the replay's input instead of the player's, and
// stores nothing. P, Space (a pad's Start) or its pause button pause it; Escape (B, Back) or its leave button
// leave it, back to the statistics screen, where it also returns a moment after the round's end, once its
// result has shown. A replay that stops matching the game stands still with a notice until left.
class ReplayWatch : public engine::Component {
 public:
  static constexpr double kEndSeconds = 3.0;  // the result on screen before the way back

  // Set by the layout.
  engine::Ref<engine::GameObject> bar;  // the replay mark with its buttons, shown while watching
  engine::Ref<engine::Button> pauseButton;
  engine::Ref<engine::Text> pauseLabel;
  engine::Ref<engine::Button> leaveButton;
  engine::Ref<engine::GameObject> notice;
  engine::Ref<engine::Text> noticeText;
  engine::Ref<concent::SceneStats> stats;
  std::shared_ptr<layout::GameSlot> slot;

  ReplayWatch();
  ~ReplayWatch() override;
  void OnDestroy() override;
  void Update() override;

  // Reads the page's kept replay ahead, so that a tap on the watch button starts the round in that tap's
  // own step, as a tap on a start or retry button does: the round then begins in the same part of its step
  // as the recorded one did.
  void Prepare(const platform::ModeStats& page);
  // Plays the page's kept replay (read first if Prepare has not); nothing happens when it cannot be read
  // (the log says why).
  void Watch(const platform::ModeStats& page);
  bool Watching() const { return phase_ != Phase::None; }
  bool Paused() const { return paused_; }

 private:
  enum class Phase { None, Loading, Entering, Playing, Ended, Stopped, Leaving };

  void Play(engine::Recording recording);
  void RoundBegins();
  // The engine's hook before every step while watching: the player's input never reaches the round.
  bool Hold(engine::BackendEvents& input);
  bool Pressed(const engine::Ref<engine::Button>& button, const engine::BackendEvents& input) const;
  void SetPaused(bool paused);
  void Leave();
  void Back();
  void ShowNotice(const std::string& text);

  Phase phase_ = Phase::None;
  bool paused_ = false;
  bool leaveAsked_ = false;
  double endLeft_ = 0;
  std::optional<engine::Recording> recording_;
  // Read ahead by Prepare, with the game and mode it is of.
  std::optional<engine::Recording> prepared_;
  std::pair<std::string, std::string> preparedFor_;
  bool preparing_ = false;
  std::unique_ptr<engine::Replayer> replayer_;
  // The player's own choices, back after the replay.
  concent::RoundChoices ownChoices_;
  const concent::GameKind* ownGame_ = nullptr;
};

}  // namespace app
