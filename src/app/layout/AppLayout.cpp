#include "app/layout/AppLayout.h"

#include <array>

#include "app/layout/DialogLayout.h"
#include "app/layout/OverlayLayout.h"
#include "app/layout/PlaceholderScreen.h"
#include "app/layout/PlatformLayout.h"
#include "app/layout/QuizLayout.h"
#include "app/layout/ResultLayout.h"
#include "app/layout/Style.h"
#include "app/layout/Widgets.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frame/GameSharedInfo.h"
#include "frame/SceneManager.h"
#include "frame/TouchBlockFilter.h"
#include "quiz/SceneGameNumbrook.h"
#include "results/HistoryManager.h"
#include "text/TextDatabase.h"
#include "sound/GameSound.h"
#include "sound/Sound.h"

namespace app::layout {

namespace {

using engine::GameObject;
using engine::RectTransform;
using game::eSceneType;

PlaceholderScreen& BuildPlaceholder(GameObject& screens, const std::string& className, const std::string& title,
                                    eSceneType next) {
  GameObject& root = MakePanel(screens, className, RectTransform::Stretch(), style::kBackground);
  MakeLabel(root, "Title", title, RectTransform::Box({0.5f, 0.35f}, {0, 0}, {1000, 200}), style::kTitleSize,
            style::kText);
  auto& screen = root.AddComponent<PlaceholderScreen>();
  screen.next = next;
  screen.nextButton = &MakeButton(root, "NextButton", std::string("Go to ") + game::SceneTypeName(next),
                                  RectTransform::Box({0.5f, 0.6f}, {0, 0}, {640, 160}), style::kButton,
                                  style::kHeadingSize);
  root.SetActive(false);
  return screen;
}

void BuildBlocker(GameObject& root) {
  GameObject& o = root.AddChild("TouchBlockFilter");
  auto& image = o.AddComponent<engine::Image>();
  image.color = engine::Color::Clear();
  o.AddComponent<game::TouchBlockFilter>();
}

}  // namespace

void BuildApp(engine::World& world, const AppOptions& options) {
  GameObject& services = world.CreateObject("Services");
  services.AddComponent<concent::GameSharedInfo>();
  services.AddComponent<concent::HistoryManager>();
  services.AddComponent<concent::TextDatabase>();
  world.CreateObject("Sound").AddComponent<gamelib::Sound>();
  auto& manager = world.CreateObject("SceneManager").AddComponent<game::SceneManager>();
  manager.soundSetup = [] { game::GameSound::Init(); };

  GameObject& screens = world.CreateObject("Screens");
  manager.m_scenes[0] = &BuildPlaceholder(screens, "SceneTitle", "Numbrook", eSceneType::GAME);
  manager.m_scenes[1] = &BuildPlaceholder(screens, "SceneSelect", "Mode select", eSceneType::GAME);
  manager.m_scenes[2] = &BuildQuiz(screens);
  manager.m_scenes[3] = &BuildPlaceholder(screens, "SceneConfig", "Settings", eSceneType::TITLE);
  manager.m_firstScene = eSceneType::TITLE;

  BuildScoreManager(world.Root());
  BuildOverlay(world.Root());
  BuildDialog(world.Root());
  BuildBlocker(world.Root());
  BuildPlatform(world, options.config);
}

}  // namespace app::layout
