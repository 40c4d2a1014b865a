#include "app/layout/PlaceholderScreen.h"

#include "engine/ui/Button.h"
#include "frame/InstanceHolder.h"
#include "frame/SceneManager.h"

namespace app::layout {

engine::Routine PlaceholderScreen::Begin() {
  if (auto* button = nextButton.Get()) {
    game::eSceneType target = next;
    button->OnClickAsObservable()
        .Subscribe([target](const engine::Unit&) {
          gamelib::InstanceHolder<game::SceneManager>::Instance()->ChangeScene(target);
        })
        .AddTo(Disposer());
  }
  co_return;
}

}  // namespace app::layout
