#include "shooter/ShooterLayout.h"

#include <filesystem>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Text.h"
#include "frame/ui/HelpLayout.h"
#include "frame/ui/Style.h"
#include "frame/ui/Widgets.h"
#include "library/DebugConsoleHook.h"
#include "results/NewBestMark.h"
#include "results/ResultLayout.h"
#include "shooter/FieldCamera.h"
#include "shooter/RangeSwitchFace.h"
#include "shooter/SceneGameShooter.h"
#include "shooter/ShooterField.h"
#include "shooter/StagePick.h"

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
constexpr Color kRangeIcon = Color::Rgb(255, 140, 60);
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

// A caption on the left and its value on the right, one row of the result.
engine::Text& MakeResultRow(GameObject& result, const std::string& name, const std::string& caption,
                            const std::string& captionKey, float y) {
  Localize(MakeLabel(result, name + "Caption", caption, RectTransform::Box({0, 0}, {300, y}, {540, 70}),
                     style::kSmallSize, style::kMutedText),
           captionKey);
  return MakeBoldLabel(result, name, "0", RectTransform::Box({1, 0}, {-170, y}, {300, 80}), style::kBodySize,
                       style::kText);
}

// A dark panel in the middle of the field: the result, or the pick of a stage in its place.
GameObject& MakeFieldPanel(GameObject& root, const std::string& name) {
  return MakePanel(root, name, RectTransform::Box({0.5f, 0}, {0, 520}, {900, 880}, {0.5f, 0}),
                   Color::Rgb(8, 12, 28, 0.85f), style::kCorner);
}

// Cells centred in the box, in rows of `columns`.
engine::GridLayoutGroup& MakeGrid(GameObject& parent, const std::string& name, const RectTransform& rect,
                                  engine::Vec2 cell, engine::Vec2 spacing, int columns) {
  GameObject& o = parent.AddChild(name);
  o.rect = rect;
  auto& grid = o.AddComponent<engine::GridLayoutGroup>();
  grid.cellSize = cell;
  grid.spacing = spacing;
  grid.columns = columns;
  return grid;
}

void BuildResult(GameObject& root, SceneGameShooter& scene) {
  GameObject& result = MakeFieldPanel(root, "ResultObj");
  scene.m_resultTitle = &MakeBoldLabel(result, "ResultTitle", "", RectTransform::Box({0.5f, 0}, {0, 100}, {860, 120}),
                                       style::kHeadingSize, style::kAccent);
  scene.m_resultHits = &MakeResultRow(result, "ResultHits", "HITS", "SHOOTER_HITS", 230);
  scene.m_resultDestroyed = &MakeResultRow(result, "ResultDestroyed", "ENEMIES DESTROYED", "SHOOTER_DESTROYED", 330);
  scene.m_resultTime = &MakeResultRow(result, "ResultTime", "TIME", "GAME_TIME", 430);
  scene.m_newBest = &concent::BuildNewBestLabel(result, RectTransform::Box({0.5f, 0}, {0, 570}, {800, 110}));
  // RETRY alone in the middle, or RETRY and NEXT side by side.
  GameObject& buttons =
      MakeGrid(result, "ResultButtons", RectTransform::Box({0.5f, 0}, {0, 750}, {860, 130}), {400, 130}, {40, 0}, 2)
          .gameObject();
  scene.m_retryButton = &MakeButton(buttons, "RetryButton", "RETRY", {}, style::kButton, style::kBodySize);
  Localize(LabelOf(*scene.m_retryButton.Get()), "PUZZLE_RETRY");
  scene.m_nextButton = &MakeButton(buttons, "NextButton", "NEXT", {}, style::kGoButton, style::kBodySize);
  Localize(LabelOf(*scene.m_nextButton.Get()), "SHOOTER_NEXT");
  scene.m_nextButton->firstFocus = true;  // Enter plays the next stage; the screen hands RETRY the focus without it
  result.SetActive(false);
  scene.m_resultObj = &result;
}

// The range switch: its caption, and an icon of the shape the explosions have now (a circle, a bar across
// the field, a bar along it), drawn as the range is on the field.
engine::Button& BuildRangeSwitch(GameObject& root) {
  engine::Button& button =
      MakeButton(root, "SwitchButton", "RANGE", RectTransform::Box({0, 0}, {180, 1680}, {300, 110}), style::kPanel,
                 style::kSmallSize);
  engine::Text& label = Localize(LabelOf(button), "SHOOTER_RANGE");
  label.gameObject().rect = RectTransform::Box({0, 0.5f}, {105, 0}, {190, 110});
  GameObject& iconBox = button.gameObject().AddChild("RangeIcon");
  iconBox.rect = RectTransform::Box({1, 0.5f}, {-60, 0}, {96, 96});
  auto& face = button.gameObject().AddComponent<RangeSwitchFace>();
  const engine::Vec2 sizes[] = {{56, 56}, {88, 24}, {24, 88}};
  const char* names[] = {"Sphere", "BoxHolizontal", "BoxVirtical"};
  for (size_t i = 0; i < face.icons.size(); ++i) {
    GameObject& icon = MakePanel(iconBox, names[i], RectTransform::Box({0.5f, 0.5f}, {0, 0}, sizes[i]), kRangeIcon,
                                 sizes[i].x == sizes[i].y ? sizes[i].x / 2 : 8);
    face.icons[i] = &icon;
  }
  return button;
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

// The stage in play, at the bottom between the range switch and the help.
void BuildStageBox(GameObject& root, SceneGameShooter& scene) {
  GameObject& box =
      MakePanel(root, "StageBox", RectTransform::Box({0.5f, 0}, {0, 1680}, {300, 100}), kHudPanel, style::kCorner / 2);
  Localize(MakeLabel(box, "StageCaption", "STAGE", RectTransform::Box({0, 0.5f}, {85, 0}, {160, 60}), 30, kHudCaption),
           "SHOOTER_STAGE");
  scene.m_stageLabel =
      &MakeBoldLabel(box, "StageLabel", "1-1", RectTransform::Box({1, 0.5f}, {-75, 0}, {140, 80}), 56, Color::Black());
  box.SetActive(false);
  scene.m_stageBox = &box;
}

// The start's pick of the stages reached, where the result stands.
void BuildStagePick(GameObject& root, SceneGameShooter& scene) {
  GameObject& panel = MakeFieldPanel(root, "StagePick");
  Localize(MakeBoldLabel(panel, "StagePickTitle", "SELECT STAGE", RectTransform::Box({0.5f, 0}, {0, 100}, {860, 120}),
                         style::kHeadingSize, style::kAccent),
           "SHOOTER_PICK");
  auto& pick = panel.AddComponent<StagePick>();
  pick.m_grid =
      &MakeGrid(panel, "Stages", RectTransform::Box({0.5f, 0}, {0, 460}, {840, 500}), {240, 120}, {40, 30}, 3);
  pick.m_buttonTemplate = [](GameObject& parent, const std::string& name, const std::string& text) -> engine::Button& {
    return MakeButton(parent, name, text, {}, style::kButton, style::kBodySize);
  };
  panel.SetActive(false);
  scene.m_stagePick = &pick;
}

}  // namespace

SceneGameShooter& BuildShooter(GameObject& screens, const std::string& stage) {
  GameObject& root = MakePanel(screens, "SceneGameShooter", RectTransform::Stretch(), kGround);
  auto& scene = root.AddComponent<SceneGameShooter>();
  GameObject& fieldRoot = root.AddChild("FieldRoot");
  fieldRoot.rect = RectTransform::Box({0, 0}, stg01::FieldCamera::kOrigin, {0, 0});
  scene.m_fieldRoot = &fieldRoot;
  scene.m_fieldPrefab = ShooterFieldTemplate(BuildHud(root));
  std::error_code ec;
  if (std::filesystem::is_directory(stage, ec))
    scene.m_stageFolder = stage;
  else
    scene.m_stageFile = stage;
  scene.m_switchButton = &BuildRangeSwitch(root);
  BuildHelpButton(root, RectTransform::Box({1, 0}, {-40, 1660}, {100, 100}, {1, 0}));
  scene.m_pauseObj =
      &MakePause(root, {-90, kHudTop + kHudHeight / 2}, scene.m_pauseButton, [&scene] { scene.OnPauseButton(); });
  BuildScriptNotice(root, scene);
  BuildStageBox(root, scene);
  BuildStagePick(root, scene);
  BuildResult(root, scene);
  scene.m_console = &root.AddChild("DebugConsole").AddComponent<gamelib::DebugConsoleHook>();
  root.SetActive(false);
  return scene;
}

}  // namespace stg01
