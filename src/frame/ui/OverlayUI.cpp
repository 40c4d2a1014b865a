#include "frame/ui/OverlayUI.h"

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "frame/ui/PressAsTap.h"
#include "frame/ui/UIFotter.h"
#include "library/InstanceHolder.h"
#include "sound/GameSound.h"

namespace game {

void OverlayUI::Awake() {
  gamelib::InstanceHolder<OverlayUI>::SetInstance(this);
  SetBackButtonVisible(false);
}

void OverlayUI::Start() {
  if (auto* button = backButton.Get())
    button->OnClickAsObservable().Subscribe([this](const engine::Unit&) { OnBackButton(); }).AddTo(Owned());
  // Escape is the desktop's back button, on every screen.
  engine()
      .input()
      .KeyPressed()
      .Subscribe([this](const engine::Key& key) {
        if (key == engine::Key::Escape) PressBackButton();
      })
      .AddTo(Owned());
}

void OverlayUI::OnBackButton() {
  if (!BackButtonAction) return;
  GameSound::PlayNG();
  // Copied: the action may install another one while it runs.
  auto action = BackButtonAction;
  action();
}

void OverlayUI::PressBackButton() {
  if (auto* button = backButton.Get()) PressAsTap(*button);
}

void OverlayUI::SetBackButtonVisible(bool visible) {
  if (auto* button = backButton.Get()) button->gameObject().SetActive(visible);
}

void OverlayUI::OpenFotter() {
  if (auto* f = fotter.Get()) f->Open();
}

void OverlayUI::CloseFotter() {
  if (auto* f = fotter.Get()) f->Close();
}

}  // namespace game
