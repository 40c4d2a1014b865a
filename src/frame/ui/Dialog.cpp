/*
 * Runs the modal box as a set of routines over one shared set of widgets. Open stamps the frame,
 * sets the text and starts a fade-in that first picks the buttons for the type. A press, by tap or
 * by key, plays its sound, paints the button, runs the caller's action and starts the fade-out. OK
 * alone waits some frames between the paint and the action. Widgets are looked up at each use and
 * skipped when absent.
 */
#include "frame/ui/Dialog.h"

#include "engine/core/CanvasGroup.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/ui/PressAsTap.h"
#include "library/InstanceHolder.h"

namespace game {

namespace {

void SetShown(const Dialog::Btn& btn, bool shown) {
  if (auto* b = btn.button.Get()) b->gameObject().SetActive(shown);
}

void Paint(const Dialog::Btn& btn, engine::Color color) {
  if (auto* image = btn.image.Get()) image->color = color;
}

// A copy, so an action that sets the dialog's actions anew does not pull itself out from under the call.
void Call(std::function<void()> action) {
  if (action) action();
}

}  // namespace

void Dialog::Awake() {
  // The one object is registered under two types, so code that needs just the sounds can find it
  // as DialogSounds.
  gamelib::InstanceHolder<Dialog>::SetInstance(this);
  gamelib::InstanceHolder<DialogSounds>::SetInstance(this);
}

void Dialog::Start() {
  ShowFrame(false);
  Listen(buttonOK, &Dialog::PressOK);
  Listen(buttonYES, &Dialog::PressYES);
  Listen(buttonNO, &Dialog::PressNO);
  engine().input().KeyPressed().Subscribe([this](const engine::Key& key) { OnKey(key); }).AddTo(*this);
}

// Y and N answer as their buttons would; Escape is the negative answer (or OK when that is the only one).
// Each presses only a button a tap would reach, so a hidden dialog ignores them.
void Dialog::OnKey(engine::Key key) {
  // The Escape that opened the question (through the back button) is not also its answer.
  if (engine().FrameCount() == openedFrame_) return;
  // Keys other than Y, N and Escape leave the target null and press nothing.
  Btn* target = key == engine::Key::Y ? &buttonYES : key == engine::Key::N ? &buttonNO : nullptr;
  // On a YESNO dialog Escape picks NO; on an OK dialog NO is inactive, so it falls to OK.
  // PressAsTap tests the chosen button again, which covers the case where OK is out of reach too.
  if (key == engine::Key::Escape) target = TapReachesButton(buttonNO) ? &buttonNO : &buttonOK;
  if (auto* button = target ? target->button.Get() : nullptr) PressAsTap(*button);
}

bool Dialog::TapReachesButton(Btn& btn) {
  auto* button = btn.button.Get();
  return button && TapReaches(*button);
}

void Dialog::Listen(Btn& btn, void (Dialog::*onPress)()) {
  Paint(btn, kRestColor);
  engine::Button* button = btn.button.Get();
  if (!button) return;
  // Clicks that follow an accepted one within kClickThrottleFrames are dropped, so a quick double
  // tap answers once.
  button->OnClickAsObservable()
      .ThrottleFirstFrames(engine(), kClickThrottleFrames)
      .Subscribe([this, onPress](const engine::Unit&) { (this->*onPress)(); })
      .AddTo(*this);
}

void Dialog::PressOK() {
  Call(PlayYesSE);
  Paint(buttonOK, kPressedColor);
  StartRoutine(ConfirmOkLater());
}

// The pressed colour stays visible for kOkDelayFrames before anything happens. ActionOK is read
// after the wait, so the action that runs is the one set at that moment.
engine::Routine Dialog::ConfirmOkLater() {
  co_await engine::Frames(kOkDelayFrames);
  Call(ActionOK);
  Close();
}

void Dialog::PressYES() { Answer(buttonYES, PlayYesSE, ActionYES); }

void Dialog::PressNO() { Answer(buttonNO, PlayNoSE, ActionNO); }

void Dialog::Answer(Btn& btn, const std::function<void()>& sound, const std::function<void()>& action) {
  Call(sound);
  Paint(btn, kPressedColor);
  // The action runs before the fade-out starts, while the dialog is still shown.
  Call(action);
  Close();
}

void Dialog::Open(Type type, const std::string& str, std::function<void()> cb) {
  openedFrame_ = engine().FrameCount();
  if (auto* text = message.Get()) text->text = str;
  StartRoutine(OpenRoutine(type, std::move(cb)));
}

void Dialog::Close(std::function<void()> cb) { StartRoutine(CloseRoutine(std::move(cb))); }

engine::Routine Dialog::OpenRoutine(Type type, std::function<void()> cb) {
  // A press leaves its button painted, so all three go back to the rest colour before the ones for
  // this type are shown.
  for (Btn* btn : {&buttonOK, &buttonYES, &buttonNO}) {
    SetShown(*btn, false);
    Paint(*btn, kRestColor);
  }
  SetShown(buttonYES, type == Type::YESNO);
  SetShown(buttonNO, type == Type::YESNO);
  SetShown(buttonOK, type == Type::OK);
  ShowFrame(true);
  for (float alpha = 0; alpha < 1;) {
    ApplyAlpha(alpha);
    alpha += FadeStep();
    co_await engine::NextFrame();
  }
  // The loop ends without applying the value that reached 1. With steps of 0.3 it applies 0, 0.3,
  // 0.6 and 0.9, so the exact end value is set here.
  ApplyAlpha(1);
  Call(std::move(cb));
}

engine::Routine Dialog::CloseRoutine(std::function<void()> cb) {
  for (float alpha = 1; alpha > 0;) {
    ApplyAlpha(alpha);
    alpha -= FadeStep();
    co_await engine::NextFrame();
  }
  ApplyAlpha(0);
  ShowFrame(false);
  Call(std::move(cb));
}

// A frame of 0.02 s gives a step of 0.1, so a full fade takes about 0.2 s at any frame rate.
float Dialog::FadeStep() const { return static_cast<float>(engine().time().unscaledDeltaTime) * kFadePerSecond; }

void Dialog::ShowFrame(bool shown) {
  if (auto* b = bg.Get()) b->gameObject().SetActive(shown);
  if (auto* w = window.Get()) w->gameObject().SetActive(shown);
}

// The background fades through its own colour, the window through its CanvasGroup, which takes the
// message and buttons along.
void Dialog::ApplyAlpha(float alpha) {
  if (auto* b = bg.Get()) b->color.a = alpha;
  if (auto* w = window.Get())
    if (auto* group = w->gameObject().GetComponent<engine::CanvasGroup>()) group->alpha = alpha;
}

}  // namespace game
