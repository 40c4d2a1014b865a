#include "app/layout/PlaceholderScreen.h"

#include "engine/ui/Button.h"
#include "frame/InstanceHolder.h"
#include "frame/SceneManager.h"
#include "frame/ui/Dialog.h"
#include "sound/GameSound.h"

namespace app::layout {

namespace {

void GoTo(game::eSceneType target) { gamelib::InstanceHolder<game::SceneManager>::Instance()->ChangeScene(target); }

}  // namespace

engine::Routine PlaceholderScreen::Begin() {
  if (auto* button = nextButton.Get()) {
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
  // The text table's GAME_EXIT, in English until the labels are bound to it.
  dialog->Open(game::Dialog::Type::YESNO, "Do you want to exit a game?");
  dialog->ActionYES = [] { GoTo(game::eSceneType::TITLE); };
  dialog->ActionNO = {};
}

}  // namespace app::layout
