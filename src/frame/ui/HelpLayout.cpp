/*
 * Builds the help button and the how-to-play panel from the shared widgets and style. The two are
 * not wired to each other: the button looks the panel up through InstanceHolder at each click, so
 * they can be built in either order.
 */
#include "frame/ui/HelpLayout.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/ui/HowToPlay.h"
#include "frame/ui/Style.h"
#include "frame/ui/Widgets.h"
#include "library/InstanceHolder.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;

void BuildHelpButton(GameObject& screen, const RectTransform& rect) {
  engine::Button& help = MakeButton(screen, "HelpButton", "?", rect, style::kPanel, style::kHeadingSize);
  help.OnClick()
      .Subscribe([](const engine::Unit&) {
        // With no panel registered the click does nothing.
        if (auto* panel = gamelib::InstanceHolder<game::HowToPlay>::Instance()) panel->Open();
      })
      .AddTo(help.Owned());
}

void BuildHowToPlay(GameObject& root, const std::string& textKey) {
  // The component sits on this host and hides just the panel below it, so the host stays active to
  // hear the key that opens the panel.
  GameObject& host = root.AddChild("HowToPlay");
  GameObject& panel = MakePanel(host, "HowToPlayPanel", RectTransform::Stretch(), Color::Rgb(8, 12, 28, 0.9f));
  GameObject& card =
      MakePanel(panel, "Card", RectTransform::Box({0.5f, 0.5f}, {0, 0}, {960, 1200}), style::kPanel, style::kCorner);
  Localize(MakeBoldLabel(card, "Title", "", RectTransform::Box({0.5f, 0}, {0, 110}, {900, 120}), style::kHeadingSize,
                         style::kAccent),
           "HELP_TITLE");
  // Centred in the 960 x 1200 card, the 860 x 800 body leaves 50 at each side and 200 above and
  // below for the title and the close button.
  engine::Text& body = MakeLabel(card, "Body", "", RectTransform::Box({0.5f, 0.5f}, {0, 0}, {860, 800}),
                                 style::kBodySize, style::kText, engine::TextAlign::Left);
  body.style.valign = engine::TextVAlign::Top;
  engine::Button& close = MakeButton(card, "HowToPlayClose", "", RectTransform::Box({0.5f, 1}, {0, -110}, {480, 130}),
                                     style::kButton, style::kBodySize);
  Localize(LabelOf(close), "SYSTEM_CLOSE");
  close.firstFocus = true;
  auto& help = host.AddComponent<game::HowToPlay>(&panel, &body, &close);
  // Read at each Open, so setting it after the component is added is early enough.
  help.textKey = textKey;
}

}  // namespace game
