#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "sound/DialogSounds.h"

namespace engine {
class Button;
class Image;
class Text;
enum class Key;
}  // namespace engine

namespace game {

// The app's single modal message box: a dimmed background and a window with a message and either an OK
// button or YES and NO buttons. It fades in and out, sounds and colours the pressed button and calls the
// action the caller attached to it.
class Dialog : public engine::Component, public DialogSounds {
 public:
  enum class Type { OK = 0, YESNO = 1 };
  struct Btn {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> image;  // its colour marks the press
  };

  static constexpr int kClickThrottleFrames = 10;
  static constexpr int kOkDelayFrames = 20;
  static constexpr float kFadePerSecond = 5;
  static constexpr engine::Color kRestColor{1, 1, 1, 1};
  static constexpr engine::Color kPressedColor{1, 0.92156863f, 0.015686275f, 1};

  engine::Ref<engine::Image> bg;
  engine::Ref<engine::Image> window;  // carries the alpha group the window fades through
  Btn buttonOK, buttonYES, buttonNO;
  engine::Ref<engine::Text> message;
  std::function<void()> ActionOK, ActionYES, ActionNO;

  void Awake() override;
  void Start() override;

  // Shows `str` and fades in; `cb` runs once fully shown.
  void Open(Type type, const std::string& str, std::function<void()> cb = {});
  // Fades out; `cb` runs once fully hidden.
  void Close(std::function<void()> cb = {});

 private:
  engine::Routine OpenRoutine(Type type, std::function<void()> cb);
  engine::Routine CloseRoutine(std::function<void()> cb);
  engine::Routine ConfirmOkLater();
  void Listen(Btn& btn, void (Dialog::*onPress)());
  void PressOK();
  void PressYES();
  void PressNO();
  void OnKey(engine::Key key);
  static bool TapReachesButton(Btn& btn);

  std::int64_t openedFrame_ = -1;
  // Sounds and colours the press, runs the action, closes.
  void Answer(Btn& btn, const std::function<void()>& sound, const std::function<void()>& action);
  void ShowFrame(bool shown);
  void ApplyAlpha(float alpha);
  // On unscaled time: the exit question opens over a round whose game time the pause has stopped.
  float FadeStep() const;
};

}  // namespace game
