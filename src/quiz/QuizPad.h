#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/streams/Subscription.h"

namespace engine {
class GameObject;
enum class PadButton;
}  // namespace engine

namespace numbrook {

class SceneGameNumbrook;

// The game controller in the quiz: while a round plays, the four face buttons press the operator buttons as taps
// would, and each operator button shows its face button's letter while a pad is in use. The face buttons sit as the
// operator buttons do, turned an eighth: Y and B the top row (+ −), X and A the bottom (× ÷).
class QuizPad : public engine::Component {
 public:
  explicit QuizPad(SceneGameNumbrook& scene) : scene_(scene) {}

  // The face button of an operator, in operator order (+ − × ÷), as the pad prints it.
  static const char* FaceLetter(int operatorIndex);

  // Each operator button's letter badge, in operator order; set by the layout.
  std::array<engine::Ref<engine::GameObject>, 4> badges;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnPress(engine::PadButton button);
  // A round in play with its operator buttons within a tap's reach (no pause, dialog or help over them).
  bool InPlay() const;
  void ShowBadges(bool shown);

  SceneGameNumbrook& scene_;
  engine::Subscription presses_;
  bool badgesShown_ = false;
};

}  // namespace numbrook
