/*
 * Lays out the title screen at fixed positions and hands the parts that change or react to the
 * SceneTitle component on its root. Sibling order matters: later children lie above earlier ones,
 * so a button with its own tap is added after the full-screen tap area. The left half of the
 * button row at 1360 is kept free for the statistics button, which BuildStats adds.
 */
#include "app/layout/TitleLayout.h"

#include <array>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/scenes/SceneTitle.h"
#include "frame/ui/Style.h"
#include "frame/ui/Widgets.h"

namespace app::layout {

using game::LabelOf;
using game::Localize;
using game::MakeButton;
using game::MakeLabel;
using game::MakePanel;
namespace style = game::style;

namespace {

using engine::GameObject;
using engine::RectTransform;

// The quiz's operator buttons as the emblem, in their colours.
void BuildEmblem(GameObject& root) {
  const std::array<const char*, 4> symbols{"+", "\u2212", "\u00d7", "\u00f7"};
  GameObject& emblem = root.AddChild("Emblem");
  emblem.rect = RectTransform::Box({0.5f, 0}, {0, 300}, {520, 520}, {0.5f, 0});
  for (std::size_t i = 0; i < symbols.size(); ++i) {
    // Fills the square row by row, y growing downwards: 0 upper left, 1 upper right, 2 lower left,
    // 3 lower right. Centres 270 apart leave 30 between discs of 240.
    float x = (i % 2 == 0) ? -135.f : 135.f, y = (i < 2) ? -135.f : 135.f;
    GameObject& disc = MakePanel(emblem, "Disc" + std::to_string(i),
                                 RectTransform::Box({0.5f, 0.5f}, {x, y}, {240, 240}), style::kOperatorColors[i]);
    auto* image = disc.GetComponent<engine::Image>();
    image->shape = engine::Image::Shape::Circle;
    image->raycastTarget = false;
    MakeLabel(disc, "Symbol", symbols[i], RectTransform::Stretch(), 170, style::kText).style.bold = true;
  }
}

}  // namespace

game::SceneTitle& BuildTitle(GameObject& screens) {
  GameObject& root = MakePanel(screens, "SceneTitle", RectTransform::Stretch(), style::kBackground);
  auto& scene = root.AddComponent<game::SceneTitle>();
  BuildEmblem(root);
  engine::Text& title = MakeLabel(root, "Title", "", RectTransform::Box({0.5f, 0}, {0, 880}, {1000, 180}, {0.5f, 0}),
                                  style::kTitleSize, style::kText);
  title.style.bold = true;
  Localize(title, "GAME_TITLE");

  engine::Text& label =
      MakeLabel(root, "TapToStartLabel", "TAP TO START",
                RectTransform::Box({0.5f, 0}, {0, 1180}, {1000, 110}, {0.5f, 0}), style::kHeadingSize, style::kAccent);
  label.style.bold = true;
  Localize(label, "TITLE_TAP_TO_START");
  scene.m_tapToStartLabel = &label.gameObject();
  // The prompt and the tap area both start inactive and are switched separately through the
  // scene's two pointers, so showing one does not enable the other.
  label.gameObject().SetActive(false);

  // Invisible, it covers the screen; the privacy and statistics buttons sit above it and take their own taps.
  GameObject& tapArea = root.AddChild("TapToStart");
  tapArea.AddComponent<engine::Image>().color = engine::Color::Clear();
  scene.m_tapToStart = &tapArea.AddComponent<engine::Button>();
  // The keyboard's ring goes around the words that say what it does, not around the edge of the screen.
  scene.m_tapToStart->focusFrame = &label.gameObject();
  tapArea.SetActive(false);

  // Added after the tap area to lie above it; its top and size match the statistics button's.
  engine::Button& privacy =
      MakeButton(root, "PrivacyPolicyButton", "Privacy Policy",
                 RectTransform::Box({0.5f, 0}, {250, 1360}, {460, 110}, {0.5f, 0}), style::kPanel, style::kSmallSize);
  Localize(LabelOf(privacy), "TITLE_PRIVACY_POLICY").color = style::kMutedText;
  scene.m_privacyPolicyButton = &privacy;

  root.SetActive(false);
  return scene;
}

}  // namespace app::layout
