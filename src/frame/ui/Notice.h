#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

// A short line over every screen that tells the player why nothing happened (no browser to open a page, a
// kind of sharing this desktop lacks) and goes away by itself.
class Notice : public engine::Component {
 public:
  static constexpr double kShownSeconds = 2.5;

  Notice(engine::Ref<engine::GameObject> panel, engine::Ref<engine::Text> label)
      : panel_(std::move(panel)), label_(std::move(label)) {}

  // Shows the text of `key` in the current language; a new notice replaces one still shown.
  void Show(const std::string& key);
  bool Shown() const;

  void Awake() override;
  void Start() override;

 private:
  engine::Routine HideLater();

  engine::Ref<engine::GameObject> panel_;
  engine::Ref<engine::Text> label_;
  engine::RoutineHandle hiding_;
};

}  // namespace game
