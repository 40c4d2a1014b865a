#include "app/layout/GameSlot.h"

#include "cards/CardsLayout.h"
#include "cards/SceneGame.h"
#include "engine/core/GameObject.h"
#include "frame/SceneManager.h"
#include "frame/ui/HowToPlay.h"
#include "library/InstanceHolder.h"
#include "puzzle/PuzzleLayout.h"
#include "puzzle/SceneGamePuzzle.h"
#include "quiz/QuizLayout.h"
#include "quiz/SceneGameNumbrook.h"
#include "shared/GameSharedInfo.h"
#include "shooter/SceneGameShooter.h"
#include "shooter/ShooterLayout.h"

namespace app::layout {

using concent::eGameKind;
using game::eSceneType;
using gamelib::InstanceHolder;

namespace {

constexpr auto kGameSlot = static_cast<std::size_t>(eSceneType::GAME);

// Each game once: its `--game` name, its how-to-play text and how its screen is built.
struct GameEntry {
  eGameKind kind;
  const char* name;
  const char* helpKey;
  game::Scene& (*build)(engine::GameObject& screens, const std::string& stage);
};

constexpr GameEntry kGames[] = {
    {eGameKind::QUIZ, "quiz", "HELP_QUIZ",
     [](engine::GameObject& s, const std::string&) -> game::Scene& { return numbrook::BuildQuiz(s); }},
    {eGameKind::CARDS, "cards", "HELP_CARDS",
     [](engine::GameObject& s, const std::string&) -> game::Scene& { return concent::BuildCards(s); }},
    {eGameKind::PUZZLE, "puzzle", "HELP_PUZZLE",
     [](engine::GameObject& s, const std::string&) -> game::Scene& { return slide::BuildPuzzle(s); }},
    {eGameKind::SHOOTER, "shooter", "HELP_SHOOTER",
     [](engine::GameObject& s, const std::string& stage) -> game::Scene& { return stg01::BuildShooter(s, stage); }},
};

const GameEntry& EntryOf(eGameKind kind) {
  for (const GameEntry& entry : kGames)
    if (entry.kind == kind) return entry;
  return kGames[0];
}

}  // namespace

GameSlot::GameSlot(engine::GameObject& screens, game::SceneManager& manager, const AppOptions& options)
    : screens_(&screens), manager_(&manager), stage_(options.stage), titleGame_(KindOf(options.game)) {}

eGameKind GameSlot::KindOf(const std::string& name) {
  for (const GameEntry& entry : kGames)
    if (name == entry.name) return entry.kind;
  return eGameKind::QUIZ;
}

std::string GameSlot::HelpKey(eGameKind game) { return EntryOf(game).helpKey; }

void GameSlot::Fill(eGameKind game) {
  engine::GameObject* screens = screens_.Get();
  game::SceneManager* manager = manager_.Get();
  if (!screens || !manager) return;
  if (game::Scene* old = manager->m_scenes[kGameSlot].Get()) old->gameObject().Destroy();
  manager->m_scenes[kGameSlot] = &EntryOf(game).build(*screens, stage_);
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
