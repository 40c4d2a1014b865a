#include "shooter/ShooterLayout.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/ui/HelpLayout.h"
#include "frame/ui/Style.h"
#include "frame/ui/Widgets.h"
#include "library/DebugConsoleHook.h"
#include "results/NewBestMark.h"
#include "results/ResultLayout.h"
#include "shooter/FieldCamera.h"
#include "shooter/SceneGameShooter.h"
#include "shooter/ShooterField.h"

namespace stg01 {

using game::BuildHelpButton;
using game::LabelOf;
using game::Localize;
using game::MakeBoldLabel;
using game::MakeButton;
using game::MakeLabel;
using game::MakePanel;
using game::MakePause;
namespace style = game::style;

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;

constexpr Color kGround = Color::Rgb(28, 58, 44);
constexpr Color kHudPanel = Color::Rgb(236, 240, 248);
constexpr Color kHudCaption = Color::Rgb(90, 100, 130);
constexpr float kHudTop = style::kBannerBand + 10;
constexpr float kHudHeight = 130;

// One of the three readings across the top: a caption over a number, on a light panel so that the
// gauge's black and red both read.
engine::Text& MakeReading(GameObject& hud, const std::string& name, const std::string& caption,
                          const std::string& captionKey, float x) {
  GameObject& box = MakePanel(hud, name + "Box", RectTransform::Box({0, 0.5f}, {x, 0}, {220, kHudHeight - 10}),
                              kHudPanel, style::kCorner / 2);
  Localize(
      MakeLabel(box, name + "Caption", caption, RectTransform::Box({0.5f, 0}, {0, 30}, {210, 50}), 30, kHudCaption),
      captionKey);
  return MakeBoldLabel(box, name, "0", RectTransform::Box({0.5f, 1}, {0, -42}, {210, 70}), 60, Color::Black());
}

ShooterLabels BuildHud(GameObject& root) {
  GameObject& hud = root.AddChild("Hud");
  hud.rect = RectTransform::Box({0, 0}, {0, kHudTop}, {engine::World::kCanvasWidth, kHudHeight}, {0, 0});
  return {&MakeReading(hud, "CastleHP", "CASTLE", "SHOOTER_CASTLE", 300),
          &MakeReading(hud, "ShotGauge", "SHOT", "SHOOTER_SHOT", 530),
          &MakeReading(hud, "Norma", "NORMA", "SHOOTER_NORMA", 760)};
}

void BuildResult(GameObject& root, SceneGameShooter& scene) {
  GameObject& result = MakePanel(root, "ResultObj", RectTransform::Box({0.5f, 0}, {0, 560}, {900, 780}, {0.5f, 0}),
                                 Color::Rgb(8, 12, 28, 0.85f), style::kCorner);
  scene.m_resultTitle = &MakeBoldLabel(result, "ResultTitle", "", RectTransform::Box({0.5f, 0}, {0, 100}, {860, 120}),
                                       style::kHeadingSize, style::kAccent);
  Localize(MakeLabel(result, "DestroyedCaption", "ENEMIES DESTROYED", RectTransform::Box({0, 0}, {280, 230}, {520, 70}),
                     style::kSmallSize, style::kMutedText),
           "SHOOTER_DESTROYED");
  scene.m_resultDestroyed =
      &MakeBoldLabel(result, "ResultDestroyed", "0", RectTransform::Box({1, 0}, {-160, 230}, {240, 80}),
                     style::kBodySize, style::kText);
  Localize(MakeLabel(result, "TimeCaption", "TIME", RectTransform::Box({0, 0}, {280, 330}, {520, 70}),
                     style::kSmallSize, style::kMutedText),
           "GAME_TIME");
  scene.m_resultTime =
      &MakeBoldLabel(result, "ResultTime", "00:00:000", RectTransform::Box({1, 0}, {-170, 330}, {300, 80}),
                     style::kBodySize, style::kText);
  scene.m_newBest = &concent::BuildNewBestLabel(result, RectTransform::Box({0.5f, 0}, {0, 470}, {800, 110}));
  scene.m_retryButton = &MakeButton(result, "RetryButton", "RETRY", RectTransform::Box({0.5f, 0}, {0, 640}, {420, 130}),
                                    style::kButton, style::kBodySize);
  Localize(LabelOf(*scene.m_retryButton.Get()), "PUZZLE_RETRY");
  result.SetActive(false);
  scene.m_resultObj = &result;
}

// Under the readings and the back button, where the enemies come in: the error's first line (the console, over
// it when it grows, has the rest).
void BuildScriptNotice(GameObject& root, SceneGameShooter& scene) {
  GameObject& notice = MakePanel(root, "ScriptNotice", RectTransform::Box({0.5f, 0}, {0, 400}, {1000, 140}, {0.5f, 0}),
                                 Color::Rgb(120, 16, 24), style::kCorner / 2);
  scene.m_scriptNotice =
      &MakeLabel(notice, "ScriptNoticeText", "", RectTransform::Box({0.5f, 0.5f}, {0, 0}, {960, 120}),
                 style::kSmallSize, Color::White(), engine::TextAlign::Left);
  notice.SetActive(false);
  scene.m_scriptNoticeObj = &notice;
}

}  // namespace

SceneGameShooter& BuildShooter(GameObject& screens, const std::string& stageFile) {
  GameObject& root = MakePanel(screens, "SceneGameShooter", RectTransform::Stretch(), kGround);
  auto& scene = root.AddComponent<SceneGameShooter>();
  GameObject& fieldRoot = root.AddChild("FieldRoot");
  fieldRoot.rect = RectTransform::Box({0, 0}, stg01::FieldCamera::kOrigin, {0, 0});
  scene.m_fieldRoot = &fieldRoot;
  scene.m_fieldPrefab = ShooterFieldTemplate(BuildHud(root));
  scene.m_stageFile = stageFile;
  scene.m_switchButton = &MakeButton(root, "SwitchButton", "RANGE", RectTransform::Box({0, 0}, {150, 1680}, {240, 100}),
                                     style::kPanel, style::kSmallSize);
  Localize(LabelOf(*scene.m_switchButton.Get()), "SHOOTER_RANGE");
  BuildHelpButton(root, RectTransform::Box({1, 0}, {-40, 1660}, {100, 100}, {1, 0}));
  scene.m_pauseObj =
      &MakePause(root, {-90, kHudTop + kHudHeight / 2}, scene.m_pauseButton, [&scene] { scene.OnPauseButton(); });
  BuildScriptNotice(root, scene);
  BuildResult(root, scene);
  scene.m_console = &root.AddChild("DebugConsole").AddComponent<gamelib::DebugConsoleHook>();
  root.SetActive(false);
  return scene;
}

}  // namespace stg01
