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

  engine::Ref<engine::Button> backButton;
  engine::Ref<UIFotter> fotter;
};

}  // namespace game
