/*
 * Routes the back button and Escape to the actions the current screen has installed. A tap runs
 * BackButtonAction; Escape presses the button if it is active and otherwise runs BackKeyAction,
 * provided the screen is uncovered. Both ways end in Run, which plays the sound first, so an empty
 * action stays silent.
 */
#include "frame/ui/OverlayUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "frame/Scene.h"
#include "frame/SceneManager.h"
#include "frame/ui/PressAsTap.h"
#include "frame/ui/UIFotter.h"
#include "library/InstanceHolder.h"
#include "sound/GameSound.h"

namespace game {

void OverlayUI::Awake() {
  gamelib::InstanceHolder<OverlayUI>::SetInstance(this);
  // Hidden until a screen asks for it.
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
        if (key == engine::Key::Escape) OnBackKey();
      })
      .AddTo(Owned());
}

void OverlayUI::OnBackButton() {
  if (BackButtonAction) Run(BackButtonAction);
}

void OverlayUI::OnBackKey() {
  engine::Button* button = backButton.Get();
  // An active but covered button still takes the key: the press then has no effect, and
  // BackKeyAction is not tried.
  if (button && button->gameObject().ActiveSelf()) {
    PressBackButton();
  } else if (BackKeyAction && ScreenOnTop()) {
    Run(BackKeyAction);
  }
}

// Taken by value: the action may install another one while it runs.
void OverlayUI::Run(std::function<void()> action) {
  GameSound::PlayNG();
  action();
}

bool OverlayUI::ScreenOnTop() const {
  auto* manager = gamelib::InstanceHolder<SceneManager>::Instance();
  // Without a manager or a current scene the answer is false, so Escape does nothing.
  Scene* screen = manager ? manager->GetScene(manager->CurrentScene) : nullptr;
  if (!screen) return false;
  const engine::World& world = gameObject().world();
  // The topmost object at the centre is usually a descendant of the screen, so its parents are
  // climbed until the screen's own object turns up. A dialog's chain ends without meeting it.
  for (const engine::GameObject* o = world.TopmostAt(engine::World::Canvas().Center()); o; o = o->Parent())
    if (o == &screen->gameObject()) return true;
  return false;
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
