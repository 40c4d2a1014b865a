/*
 * Puts the whole object tree of the program together in one pass. BuildApp creates the services
 * first, since the screens and the later steps use them, then fills the scene manager's slots,
 * then adds the panels that lie over the screens. The GAME slot is left to a GameSlot, which can
 * swap its screen later through the manager's beforeEnter hook. Options for this run are applied
 * after the stored values are loaded, so they win.
 */
#include "app/layout/AppLayout.h"

#include <array>
#include <memory>

#include "app/GameTable.h"
#include "app/layout/ConfigLayout.h"
#include "app/layout/DialogLayout.h"
#include "app/layout/GameSlot.h"
#include "app/layout/OverlayLayout.h"
#include "app/layout/PlatformLayout.h"
#include "app/layout/SelectLayout.h"
#include "app/layout/StatsLayout.h"
#include "app/layout/TitleLayout.h"
#include "app/layout/WatchLayout.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "frame/FadeController.h"
#include "frame/RoundRecorder.h"
#include "frame/SceneManager.h"
#include "frame/TouchBlockFilter.h"
#include "frame/scenes/SceneConfig.h"
#include "frame/scenes/SceneSelect.h"
#include "frame/scenes/SceneTitle.h"
#include "frame/ui/HelpLayout.h"
#include "frame/ui/Style.h"
#include "frame/ui/Widgets.h"
#include "results/HistoryManager.h"
#include "results/ResultLayout.h"
#include "shared/GameSharedInfo.h"
#include "sound/GameSound.h"
#include "sound/Sound.h"
#include "text/TextDatabase.h"

namespace app::layout {

using concent::BuildScoreManager;
using game::BuildHowToPlay;

namespace {

using engine::GameObject;
using engine::RectTransform;
using game::eSceneType;

void BuildBlocker(GameObject& root) {
  GameObject& o = root.AddChild("TouchBlockFilter");
  auto& image = o.AddComponent<engine::Image>();
  // Fully transparent: the image is there for the touch filter, not to be seen.
  image.color = engine::Color::Clear();
  o.AddComponent<game::TouchBlockFilter>();
}

// The screen fade: a black filter over everything but the blocker, drawn only while a fade runs.
void BuildFade(GameObject& root) {
  GameObject& o = root.AddChild("FadeController");
  auto& filter = o.AddComponent<engine::Image>();
  filter.color = engine::Color::Black();
  filter.SetEnabled(false);
  // The controller gets the image by pointer, so both stay on the same object.
  o.AddComponent<game::FadeController>().m_fadeFilter = &filter;
}

}  // namespace

void BuildApp(engine::World& world, const AppOptions& options) {
  GameObject& services = world.CreateObject("Services");
  auto& info = services.AddComponent<concent::GameSharedInfo>();
  services.AddComponent<concent::HistoryManager>();
  services.AddComponent<game::RoundRecorder>();
  services.AddComponent<concent::TextDatabase>();
  world.CreateObject("Sound").AddComponent<gamelib::Sound>();
  auto& manager = world.CreateObject("SceneManager").AddComponent<game::SceneManager>();
  // Holds the engine by reference, so the engine must outlive the manager's hook.
  manager.soundSetup = [&engine = world.engine()] { game::GameSound::Init(engine); };

  GameObject& screens = world.CreateObject("Screens");
  manager.m_scenes[0] = &BuildTitle(screens);
  game::SceneSelect& select = BuildSelect(screens);
  if (options.puzzleSide) info.PuzzleSide = options.puzzleSide;  // over the stored one the select screen loaded
  manager.m_scenes[1] = &select;
  // Shared, because the hook below and the replay screen each keep a copy after this function
  // returns.
  auto slot = std::make_shared<GameSlot>(screens, manager, options);
  const GameEntry& game = GameTable::NamedOrDefault(options.game);
  slot->Fill(game);
  manager.beforeEnter = [slot](eSceneType target) { slot->BeforeEnter(target); };
  info.PickedGame = &game.kind;
  // Loads the stored practice first; the option would be overwritten if it were set before this
  // call.
  info.LoadPractice();
  if (options.practice) {
    info.Practice = *options.practice;
    info.PracticeOn = true;
  }
  // Pointer distance from the start of the table: the third game gives 2. It works because `game`
  // refers to an element of that table, not to a copy.
  select.m_game.LastSelectId = static_cast<std::int32_t>(&game - GameTable::All().data());  // the game's tab
  manager.m_scenes[3] = &BuildConfig(screens);
  manager.m_firstScene = eSceneType::TITLE;

  // The order from here on matters for what lies on top: the dialog comes after the panels, the
  // fade after the dialog and the blocker after the fade.
  BuildScoreManager(world.Root());
  BuildOverlay(world.Root());
  BuildHowToPlay(world.Root(), std::string(game.kind.helpKey));
  BuildReplayWatch(world.Root(), BuildStats(world.Root(), manager.m_scenes[0]->gameObject()), slot);
  BuildDialog(world.Root());
  BuildFade(world.Root());
  BuildBlocker(world.Root());
  world.CreateObject("FocusNavigator").AddComponent<engine::FocusNavigator>();
  // No value at all keeps a replay off the score server; an empty string would fall back to the
  // configured one.
  BuildPlatform(world, options.config, options.replay ? std::nullopt : std::optional(options.scores));
}

}  // namespace app::layout
