/*
 * Wires up to two buttons of a simple screen: one goes straight to `next`, the other asks first
 * and then goes to the title. Either button may be absent.
 */
#include "app/layout/PlaceholderScreen.h"

#include "engine/ui/Button.h"
#include "frame/InstanceHolder.h"
#include "frame/SceneManager.h"
#include "frame/ui/Dialog.h"
#include "sound/GameSound.h"
#include "text/TextDatabase.h"

namespace app::layout {

namespace {

void GoTo(game::eSceneType target) { gamelib::InstanceHolder<game::SceneManager>::Instance()->ChangeScene(target); }

}  // namespace

engine::Routine PlaceholderScreen::Begin() {
  if (auto* button = nextButton.Get()) {
    // Copied when the screen begins, so the click handler does not need `this`, and a later change
    // of `next` has no effect on it.
    game::eSceneType target = next;
    button->OnClickAsObservable().Subscribe([target](const engine::Unit&) { GoTo(target); }).AddTo(Disposer());
  }
  if (auto* button = backButton.Get()) {
    button->OnClickAsObservable().Subscribe([](const engine::Unit&) { AskToExit(); }).AddTo(Disposer());
  }
  co_return;
}

void PlaceholderScreen::AskToExit() {
  game::GameSound::PlayNG();
  auto* dialog = gamelib::InstanceHolder<game::Dialog>::Instance();
  if (!dialog) return;
  auto* texts = gamelib::InstanceHolder<concent::TextDatabase>::Instance();
  dialog->Open(game::Dialog::Type::YESNO, texts ? texts->GetText("GAME_EXIT") : std::string());
  dialog->ActionYES = [] { GoTo(game::eSceneType::TITLE); };
  // Clears any earlier action, so NO does nothing further here.
  dialog->ActionNO = {};
}

}  // namespace app::layout
