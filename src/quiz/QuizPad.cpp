/*
 * Turns presses on a controller's face buttons into taps on the quiz's operator buttons. Update
 * renews the claim on the face buttons every frame, for as long as the operator buttons can be
 * tapped, and OnPress, subscribed between OnEnable and OnDisable, does nothing unless they are
 * claimed. The letter badges follow whether a pad is in use.
 */
#include "quiz/QuizPad.h"

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "frame/ui/PressAsTap.h"
#include "quiz/SceneGameNumbrook.h"

namespace numbrook {

namespace {

using engine::PadButton;

struct Face {
  PadButton button;
  const char* letter;
};
// In operator order: plus, minus, times, divide.
constexpr std::array<Face, 4> kFaces{
    {{PadButton::Y, "Y"}, {PadButton::B, "B"}, {PadButton::X, "X"}, {PadButton::A, "A"}}};

}  // namespace

// operatorIndex must be 0 to 3, as the lookup has no range check; 2 (times) gives "X".
const char* QuizPad::FaceLetter(int operatorIndex) { return kFaces[static_cast<std::size_t>(operatorIndex)].letter; }

void QuizPad::OnEnable() {
  presses_ = engine().input().pad().Pressed().Subscribe([this](const engine::PadButton& button) { OnPress(button); });
}

void QuizPad::OnDisable() {
  presses_.Dispose();
  ShowBadges(false);
}

void QuizPad::Update() {
  engine::Gamepad& pad = engine().input().pad();
  pad.ClaimFaceButtons(*this, InPlay());
  ShowBadges(pad.InUse());
}

bool QuizPad::InPlay() const {
  engine::Button* plus = scene_.m_buttonPlus.Get();
  return scene_.GameState() == EGameState::PLAY && plus && game::TapReaches(*plus);
}

void QuizPad::OnPress(engine::PadButton button) {
  if (!engine().input().pad().FaceButtonsClaimed()) return;
  const std::array<const engine::Ref<engine::Button>*, 4> operators{&scene_.m_buttonPlus, &scene_.m_buttonMinus,
                                                                    &scene_.m_buttonMul, &scene_.m_buttonDiv};
  for (std::size_t i = 0; i < kFaces.size(); ++i)
    if (engine::Button* b = operators[i]->Get(); kFaces[i].button == button && b) game::PressAsTap(*b);
}

// Touches the badges only on a change, since Update calls this each frame. badgesShown_ starts
// false, so the badges have to start hidden too.
void QuizPad::ShowBadges(bool shown) {
  if (shown == badgesShown_) return;
  badgesShown_ = shown;
  for (auto& badge : badges) engine::SetShown(badge, shown);
}

}  // namespace numbrook
