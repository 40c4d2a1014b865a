/*
 * Builds what stays on top of the screens: the back button, the footer with its four buttons, and
 * the notice. Each builder makes its panels and labels first and then adds the component that runs
 * them, passing it pointers to the parts. BuildOverlay does the same one level up: OverlayUI comes
 * last because it needs the finished back button and footer.
 */
#include "app/layout/OverlayLayout.h"

#include <array>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/ui/Notice.h"
#include "frame/ui/OverlayUI.h"
#include "frame/ui/Style.h"
#include "frame/ui/UIFotter.h"
#include "frame/ui/Widgets.h"

namespace app::layout {

using game::Localize;
using game::MakeButton;
using game::MakeLabel;
using game::MakePanel;
namespace style = game::style;

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;

constexpr float kFooterHeight = 190;
constexpr float kAccentHeight = 12;
// In footer-index order: title, mode select, leaderboard, settings.
struct FooterLook {
  const char* icon;
  const char* caption;
  const char* captionKey;
};
// The position in this array is the button's index: it sets the object's name, its place in the
// bar and its place in the list given to UIFotter. Reordering the rows changes which button means
// what.
constexpr std::array<FooterLook, 4> kFooterLooks{{{"\u25c6", "TITLE", "FOOTER_TITLE"},
                                                  {"\u2261", "MODE", "FOOTER_MODE"},
                                                  {"\u2605", "RANK", "FOOTER_RANK"},
                                                  {"\u25ce", "CONFIG", "FOOTER_CONFIG"}}};

// An icon over a caption.
engine::Button& FooterButton(GameObject& bar, size_t index) {
  // Centres are 270 apart around the middle: -405, -135, 135 and 405. With buttons 240 wide that
  // leaves gaps of 30, and the outer edges at 525 stay inside the bar's half width of 540.
  const float x = -405.f + 270.f * static_cast<float>(index);
  engine::Button& b =
      MakeButton(bar, "Buttons" + std::to_string(index), "", RectTransform::Box({0.5f, 0.5f}, {x, 0}, {240, 150}),
                 style::kBackground.WithAlpha(0.88f), 34);
  MakeLabel(b.gameObject(), "Icon", kFooterLooks[index].icon, RectTransform::Box({0.5f, 0}, {0, 55}, {200, 80}), 64,
            style::kText);
  engine::Text& caption = MakeLabel(b.gameObject(), "Caption", kFooterLooks[index].caption,
                                    RectTransform::Box({0.5f, 1}, {0, -32}, {220, 44}), 30, style::kMutedText);
  caption.style.bold = true;
  // Ties the caption to its text key; the English caption above is the text it starts with.
  Localize(caption, kFooterLooks[index].captionKey);
  return b;
}

// The bar stands one banner band above the bottom edge, which leaves that band free for the
// advertisement strip.
game::UIFotter& BuildFooter(GameObject& overlay) {
  GameObject& bar = MakePanel(overlay, "UIFotter",
                              RectTransform::Box({0.5f, 1}, {0, -style::kBannerBand}, {1080, kFooterHeight}, {0.5f, 1}),
                              style::kPanel);
  // The cycling colour runs along the bar's top edge: a whole bar at full saturation would outshine the game.
  GameObject& base = MakePanel(bar, "BaseImage",
                               RectTransform::Box({0.5f, 0}, {0, 0}, {1080, kAccentHeight}, {0.5f, 0}), Color::White());
  // Filled in index order, because the component receives the buttons as a plain list without
  // names.
  std::vector<engine::Ref<engine::Button>> buttons;
  for (size_t i = 0; i < kFooterLooks.size(); ++i) buttons.emplace_back(&FooterButton(bar, i));
  return bar.AddComponent<game::UIFotter>(base.GetComponent<engine::Image>(), std::move(buttons));
}

// A dark pill above the footer, over everything else the overlay holds.
void BuildNotice(GameObject& overlay) {
  // The component sits on this host and not on the panel, so the panel can be hidden without
  // switching the component off.
  GameObject& host = overlay.AddChild("Notice");
  GameObject& panel =
      MakePanel(host, "NoticePanel",
                RectTransform::Box({0.5f, 1}, {0, -(style::kBannerBand + kFooterHeight + 40)}, {960, 140}, {0.5f, 1}),
                style::kBackground.WithAlpha(0.94f), style::kCorner);
  engine::Text& label = MakeLabel(panel, "NoticeText", "", RectTransform::Stretch(16), style::kBodySize, style::kText);
  // Taps go through to whatever lies below: a notice never stands in the player's way.
  panel.GetComponent<engine::Image>()->raycastTarget = false;
  // The label covers nearly the whole panel, so it would catch the taps if just the panel let them
  // through.
  label.raycastTarget = false;
  host.AddComponent<game::Notice>(&panel, &label);
}

}  // namespace

// The notice is built after the back button and the footer, which is what puts it above them.
game::OverlayUI& BuildOverlay(GameObject& root) {
  GameObject& overlay = root.AddChild("OverlayUI");
  engine::Button& back =
      MakeButton(overlay, "BackButton", "\u25c0",
                 RectTransform::Box({0, 0}, {30, style::kBannerBand + 20}, {140, 200}, {0, 0}), style::kPanel, 56);
  game::UIFotter& footer = BuildFooter(overlay);
  BuildNotice(overlay);
  return overlay.AddComponent<game::OverlayUI>(&back, &footer);
}

}  // namespace app::layout
