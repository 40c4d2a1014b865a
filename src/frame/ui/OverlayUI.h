#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace game {

class UIFotter;

// The controls above every screen: a back button whose meaning the current screen sets, and the footer bar.
class OverlayUI : public engine::Component {
 public:
  OverlayUI(engine::Ref<engine::Button> backButton, engine::Ref<UIFotter> fotter)
      : backButton(std::move(backButton)), fotter(std::move(fotter)) {}

  // What the back button does now; empty: nothing, silently.
  std::function<void()> BackButtonAction;
  // What the desktop's back key (Escape) does on a screen whose back button is hidden; empty: nothing. It runs
  // only while nothing (a dialog, a panel, the blocker of a scene change) covers the screen.
  std::function<void()> BackKeyAction;

  engine::Button* BackButton() const { return backButton.Get(); }
  void SetBackButtonVisible(bool visible);
  // Presses the back button as a tap on it would; nothing while it is hidden or covered.
  void PressBackButton();
  void OpenFotter();
  void CloseFotter();

  void Awake() override;
  void Start() override;

 private:
  void OnBackButton();
  void OnBackKey();
  static void Run(std::function<void()> action);
  // Nothing is drawn over the current screen at the canvas's centre.
  bool ScreenOnTop() const;

  engine::Ref<engine::Button> backButton;
  engine::Ref<UIFotter> fotter;
};

}  // namespace game
