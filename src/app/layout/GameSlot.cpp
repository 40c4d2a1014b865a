/*
 * Swaps the screen in the GAME slot when another game is wanted. BeforeEnter asks Wanted for the
 * game and calls Fill if it differs from `built_`, so a retry keeps its screen.
 */
#include "app/layout/GameSlot.h"

#include "app/GameTable.h"
#include "engine/core/GameObject.h"
#include "frame/GameScene.h"
#include "frame/SceneManager.h"
#include "frame/ui/HowToPlay.h"
#include "library/InstanceHolder.h"
#include "shared/GameSharedInfo.h"

namespace app::layout {

using game::eSceneType;
using gamelib::InstanceHolder;

namespace {

constexpr auto kGameSlot = static_cast<std::size_t>(eSceneType::GAME);

}  // namespace

GameSlot::GameSlot(engine::GameObject& screens, game::SceneManager& manager, const AppOptions& options)
    : screens_(&screens),
      manager_(&manager),
      stage_(options.stage),
      titleGame_(&GameTable::NamedOrDefault(options.game)) {}

// Does nothing, and leaves `built_` as it was, once the screens or the manager are gone.
void GameSlot::Fill(const GameEntry& game) {
  engine::GameObject* screens = screens_.Get();
  game::SceneManager* manager = manager_.Get();
  if (!screens || !manager) return;
  if (game::Scene* old = manager->m_scenes[kGameSlot].Get()) old->gameObject().Destroy();
  game::GameScene& scene = game.build(*screens, stage_);
  scene.m_gameKind = &game.kind;
  manager->m_scenes[kGameSlot] = &scene;
  built_ = &game;
  // The help panel is shared by the games, so its text has to follow the swap.
  if (auto* help = InstanceHolder<game::HowToPlay>::Instance()) help->textKey = game.kind.helpKey;
}

void GameSlot::BeforeEnter(eSceneType target) {
  if (target != eSceneType::GAME) return;
  // A null result, such as a name the table does not hold, keeps the present screen.
  if (const GameEntry* wanted = Wanted(); wanted && wanted != built_) Fill(*wanted);
}

// Called after the old screen ended, so PrevScene is the screen being left.
const GameEntry* GameSlot::Wanted() const {
  game::SceneManager* manager = manager_.Get();
  if (!manager) return built_;
  // Tested before the previous screen, so a watched replay overrides the title and the player's
  // pick.
  if (played_) return played_;
  if (manager->PrevScene == eSceneType::TITLE) return titleGame_;
  auto* info = InstanceHolder<concent::GameSharedInfo>::Instance();
  if (manager->PrevScene == eSceneType::SELECT && info && info->PickedGame)
    return GameTable::Find(info->PickedGame->name);
  return built_;
}

}  // namespace app::layout
