#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "frame/ui/TabSelector.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Toggle;
}  // namespace engine
namespace concent {
class GameSharedInfo;
struct GameKind;
}  // namespace concent

namespace game {

class ToggleButton;

// The quiz's practice set-up on the mode-select screen: a row that says which round a start plays, with the
// button that opens the panel of the set-up (standard or practice, operators, largest number, whole divisions,
// length). Every change is stored at once, so the set-up is there on the next run. The objects are built by
// the layout; the mode-select screen calls Refresh when it shows the row and Close when it ends.
class PracticePanel : public engine::Component {
 public:
  static constexpr std::size_t kOperators = 4;

  engine::Ref<engine::GameObject> row;  // on the mode-select screen, while the quiz is picked
  engine::Ref<engine::Text> rowNote;
  engine::Ref<engine::Button> openButton;
  engine::Ref<engine::GameObject> panel;
  TabSelector round;    // standard, practice
  TabSelector largest;  // 10, 20, 100, the standard numbers
  TabSelector time;     // 60 s, 3 min, untimed
  std::array<engine::Ref<ToggleButton>, kOperators> operators;
  engine::Ref<engine::Toggle> whole;
  engine::Ref<engine::Button> doneButton;

  // Hears its buttons from now on; the layout calls it once the objects are set.
  void Listen();
  void LateUpdate() override;

  void Open();
  void Close();
  bool Shown() const { return shown_; }
  // Shows the row while `game` (the picked one) takes a practice set-up, saying what a start plays now.
  void ShowFor(const concent::GameKind* game);

 private:
  void SetUpControls(concent::GameSharedInfo& info);
  void OnOperator(ToggleButton& button);
  // Keeps a change of the set-up: in the run's choice, in the settings and in the row.
  void Store();
  void Refresh();

  bool shown_ = false;
  std::string standardNoteKey_;  // what the row says of the picked game's standard round
  bool listening_ = false;       // off while the controls are set up, so that setting them stores nothing
};

}  // namespace game
