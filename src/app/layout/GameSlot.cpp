#include "app/layout/GameSlot.h"

#include "app/layout/CardsLayout.h"
#include "app/layout/PuzzleLayout.h"
#include "app/layout/QuizLayout.h"
#include "app/layout/ShooterLayout.h"
#include "cards/SceneGame.h"
#include "engine/core/GameObject.h"
#include "frame/SceneManager.h"
#include "frame/ui/HowToPlay.h"
#include "library/InstanceHolder.h"
#include "puzzle/SceneGamePuzzle.h"
#include "quiz/SceneGameNumbrook.h"
#include "shared/GameSharedInfo.h"
#include "shooter/SceneGameShooter.h"

namespace app::layout {

using concent::eGameKind;
using game::eSceneType;
using gamelib::InstanceHolder;

namespace {

constexpr auto kGameSlot = static_cast<std::size_t>(eSceneType::GAME);

}  // namespace

GameSlot::GameSlot(engine::GameObject& screens, game::SceneManager& manager, const AppOptions& options)
    : screens_(&screens), manager_(&manager), stage_(options.stage), titleGame_(KindOf(options.game)) {}

eGameKind GameSlot::KindOf(const std::string& name) {
  if (name == "cards") return eGameKind::CARDS;
  if (name == "puzzle") return eGameKind::PUZZLE;
  if (name == "shooter") return eGameKind::SHOOTER;
  return eGameKind::QUIZ;
}

std::string GameSlot::HelpKey(eGameKind game) {
  switch (game) {
    case eGameKind::CARDS:
      return "HELP_CARDS";
    case eGameKind::PUZZLE:
      return "HELP_PUZZLE";
    case eGameKind::SHOOTER:
      return "HELP_SHOOTER";
    case eGameKind::QUIZ:
      break;
  }
  return "HELP_QUIZ";
}

void GameSlot::Fill(eGameKind game) {
  engine::GameObject* screens = screens_.Get();
  game::SceneManager* manager = manager_.Get();
  if (!screens || !manager) return;
  if (game::Scene* old = manager->m_scenes[kGameSlot].Get()) old->gameObject().Destroy();
  switch (game) {
    case eGameKind::CARDS:
      manager->m_scenes[kGameSlot] = &BuildCards(*screens);
      break;
    case eGameKind::PUZZLE:
      manager->m_scenes[kGameSlot] = &BuildPuzzle(*screens);
      break;
    case eGameKind::SHOOTER:
      manager->m_scenes[kGameSlot] = &BuildShooter(*screens, stage_);
      break;
    case eGameKind::QUIZ:
      manager->m_scenes[kGameSlot] = &BuildQuiz(*screens);
      break;
  }
  built_ = game;
  if (auto* help = InstanceHolder<game::HowToPlay>::Instance()) help->textKey = HelpKey(game);
}

void GameSlot::BeforeEnter(eSceneType target) {
  if (target != eSceneType::GAME) return;
  if (eGameKind wanted = Wanted(); wanted != built_) Fill(wanted);
}

// Called after the old screen ended, so PrevScene is the screen being left.
eGameKind GameSlot::Wanted() const {
  game::SceneManager* manager = manager_.Get();
  if (!manager) return built_;
  if (manager->PrevScene == eSceneType::TITLE) return titleGame_;
  auto* info = InstanceHolder<concent::GameSharedInfo>::Instance();
  if (manager->PrevScene == eSceneType::SELECT && info) return info->PickedGame;
  return built_;
}

}  // namespace app::layout
