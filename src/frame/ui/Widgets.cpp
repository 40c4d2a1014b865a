/*
 * Builds pieces of user interface as object trees under a given parent. MakePanel and MakeLabel
 * are the base; button faces, cards, tab rows, switches and the pause overlay are composed from
 * them. The returned references point into the tree, so callers go on to adjust the parts. Some
 * parts are found again by object name, so those names are part of the contract.
 */
#include "frame/ui/Widgets.h"

#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "frame/ui/PauseButton.h"
#include "frame/ui/Style.h"
#include "frame/ui/TabSelector.h"
#include "frame/ui/ToggleButton.h"
#include "text/UILocalizeText.h"

namespace game {

using engine::GameObject;

engine::GameObject& MakePanel(engine::GameObject& parent, const std::string& name, const engine::RectTransform& rect,
                              engine::Color color, float cornerRadius) {
  engine::GameObject& o = parent.AddChild(name);
  o.rect = rect;
  auto& image = o.AddComponent<engine::Image>();
  image.color = color;
  // Without a positive radius the image keeps its default shape.
  if (cornerRadius > 0) {
    image.shape = engine::Image::Shape::Rounded;
    image.cornerRadius = cornerRadius;
  }
  return o;
}

engine::Text& MakeLabel(engine::GameObject& parent, const std::string& name, const std::string& text,
                        const engine::RectTransform& rect, float size, engine::Color color, engine::TextAlign align) {
  engine::GameObject& o = parent.AddChild(name);
  o.rect = rect;
  auto& label = o.AddComponent<engine::Text>();
  label.text = text;
  label.color = color;
  label.style.size = size;
  label.style.align = align;
  return label;
}

engine::Text& MakeBoldLabel(engine::GameObject& parent, const std::string& name, const std::string& text,
                            const engine::RectTransform& rect, float size, engine::Color color) {
  engine::Text& label = MakeLabel(parent, name, text, rect, size, color);
  label.style.bold = true;
  label.style.wrap = false;
  return label;
}

engine::Text& Localize(engine::Text& label, const std::string& key) {
  // Adds a component on each call, so bind a label once.
  label.gameObject().AddComponent<concent::UILocalizeText>().key = key;
  return label;
}

engine::Text& LabelOf(engine::Component& button) {
  // Neither lookup is checked: the component's object must have a descendant "Label" that carries
  // a Text, as MakeButtonFace gives it.
  return *button.gameObject().FindDescendant("Label")->GetComponent<engine::Text>();
}

engine::GameObject& MakeButtonFace(engine::GameObject& parent, const std::string& name, const std::string& label,
                                   const engine::RectTransform& rect, engine::Color color, float textSize) {
  engine::GameObject& o = MakePanel(parent, name, rect, color, style::kCorner);
  // The name "Label" is what LabelOf searches for; the label stretches over the whole face, so
  // centred text sits in the middle of the button.
  MakeLabel(o, "Label", label, engine::RectTransform::Stretch(), textSize, style::kButtonText).style.bold = true;
  return o;
}

engine::Button& MakeButton(engine::GameObject& parent, const std::string& name, const std::string& label,
                           const engine::RectTransform& rect, engine::Color color, float textSize) {
  return MakeButtonFace(parent, name, label, rect, color, textSize).AddComponent<engine::Button>();
}

engine::GameObject& MakeCard(engine::GameObject& parent, const std::string& name, const std::string& headingKey,
                             float top, float height) {
  using engine::RectTransform;
  // Anchor and pivot are both the top centre, so `top` is the distance from the parent's top edge
  // to the card's.
  GameObject& card =
      MakePanel(parent, name + "Card", RectTransform::Box({0.5f, 0}, {0, top}, {style::kCardWidth, height}, {0.5f, 0}),
                style::kPanel, style::kCorner);
  // Starting at 40 with a height of 90, the heading ends at 130, just above the tab row that
  // MakeChoiceCard places at 135. The text stays empty here because it comes from the key.
  Localize(MakeLabel(card, name + "Title", "",
                     RectTransform::Box({0.5f, 0}, {0, 40}, {style::kCardInnerWidth, 90}, {0.5f, 0}),
                     style::kHeadingSize, style::kAccent),
           headingKey);
  return card;
}

engine::GameObject& MakeTabRow(engine::GameObject& parent, const std::string& name,
                               const std::vector<std::string>& labels, const engine::RectTransform& rect,
                               game::TabSelector& group) {
  engine::GameObject& row = parent.AddChild(name);
  row.rect = rect;
  auto& grid = row.AddComponent<engine::GridLayoutGroup>();
  // There must be at least one label, since the column count divides the width below.
  grid.columns = static_cast<int>(labels.size());
  grid.spacing = {style::kGap, 0};
  // The gaps come off the width before it is shared out: a width of 630 with a gap of 10 and 4
  // columns would give (630 - 30) / 4 = 150 per cell. The width is read from sizeDelta, so a
  // rectangle sized only by its anchors would not work.
  grid.cellSize = {(rect.sizeDelta.x - style::kGap * (grid.columns - 1)) / grid.columns, rect.sizeDelta.y};
  // Emptied first, so that index i in the group matches labels[i] even when the group held buttons
  // before.
  group.m_buttons.clear();
  for (std::size_t i = 0; i < labels.size(); ++i) {
    // The rectangle is left empty because the grid sets the place and size of each face in
    // Arrange.
    engine::GameObject& face =
        MakeButtonFace(row, "Buttons" + std::to_string(i), labels[i], {}, engine::Color::White(), style::kBodySize);
    auto& tab = face.AddComponent<game::ToggleButton>();
    // Replaces the button text colour set by MakeButtonFace, which is not meant for a white face.
    LabelOf(tab).color = style::kTabText;
    group.m_buttons.push_back(&tab);
  }
  // Runs after the loop, once all the faces are there to be placed.
  grid.Arrange();
  return row;
}

engine::GameObject& MakeChoiceCard(engine::GameObject& parent, const std::string& name, const std::string& headingKey,
                                   const std::vector<std::string>& tabKeys, float top, float height,
                                   game::TabSelector& group) {
  using engine::RectTransform;
  GameObject& card = MakeCard(parent, name, headingKey, top, height);
  // Tabs a whole number of units wide: a rounded face whose edge falls between pixels shows a seam.
  const float count = static_cast<float>(tabKeys.size());
  // With an inner width of 800, a gap of 10 and 4 tabs, 770 / 4 = 192.5 is cut to 192. The row is
  // then 4 * 192 + 30 = 798 wide, from which MakeTabRow gets exactly 192 again.
  const float tab = std::floor((style::kCardInnerWidth - style::kGap * (count - 1)) / count);
  // The labels are passed empty, one per key, just to set the number of tabs.
  MakeTabRow(card, name, std::vector<std::string>(tabKeys.size()),
             RectTransform::Box({0.5f, 0}, {0, 135}, {tab * count + style::kGap * (count - 1), 120}, {0.5f, 0}), group);
  // Relies on MakeTabRow having refilled the group with one button per key, in the same order.
  for (std::size_t i = 0; i < tabKeys.size(); ++i) Localize(LabelOf(*group.m_buttons[i]), tabKeys[i]);
  return card;
}

namespace {
// A white knob of diameter `d` at the left (side 0) or right (side 1) end of a track.
void MakeKnob(engine::GameObject& track, float side, float d) {
  constexpr float kInset = 8;
  // `side` serves as both anchor and pivot, so the knob hangs on that end of the track and the
  // inset moves it inwards: +8 on the left, -8 on the right.
  auto rect = engine::RectTransform::Box({side, 0.5f}, {side < 0.5f ? kInset : -kInset, 0}, {d, d}, {side, 0.5f});
  MakePanel(track, "Knob", rect, engine::Color::White()).GetComponent<engine::Image>()->shape =
      engine::Image::Shape::Circle;
}
}  // namespace

engine::Toggle& MakeSwitch(engine::GameObject& parent, const std::string& name, const engine::RectTransform& rect) {
  // A height of 100 gives a radius of 50, which makes the ends half circles, and a knob of 84 with
  // 8 free above and below. The 16 is twice kInset in MakeKnob; change them together to keep the
  // margin even.
  float radius = rect.sizeDelta.y / 2, knob = rect.sizeDelta.y - 16;
  engine::GameObject& track = MakePanel(parent, name, rect, style::kSwitchOff, radius);
  MakeKnob(track, 0, knob);
  // Added after the first knob and stretched over the track, so that it covers both while the
  // switch is on.
  engine::GameObject& on = MakePanel(track, "On", engine::RectTransform::Stretch(), style::kGood, radius);
  MakeKnob(on, 1, knob);
  // The toggle sits on the track, which stays active, and not on the "On" face, which is hidden
  // while the switch is off.
  auto& toggle = track.AddComponent<engine::Toggle>();
  toggle.checkmark = &on;
  return toggle;
}

engine::GameObject& MakePause(engine::GameObject& root, engine::Vec2 pos, game::PauseButton& button,
                              std::function<void()> resume) {
  // The button's own label stays empty; the "On" and "Off" labels below carry the symbols, and
  // `button` gets both so that they can be swapped.
  engine::Button& pause = MakeButton(root, "PauseButton", "", engine::RectTransform::Box({1, 0}, pos, {140, 140}),
                                     style::kPanel, style::kBodySize);
  button.button = &pause;
  button.on =
      &MakeBoldLabel(pause.gameObject(), "On", "II", engine::RectTransform::Stretch(), 64, style::kText).gameObject();
  button.off = &MakeBoldLabel(pause.gameObject(), "Off", "\u25b6", engine::RectTransform::Stretch(), 64, style::kText)
                    .gameObject();
  pause.gameObject().SetActive(false);

  // A child of the root and not of the pause button, so hiding that button leaves the overlay
  // alone.
  GameObject& overlay =
      MakePanel(root, "PauseObj", engine::RectTransform::Stretch(), engine::Color::Rgb(8, 12, 28, 0.85f));
  Localize(MakeBoldLabel(overlay, "Title", "PAUSE", engine::RectTransform::Box({0.5f, 0.4f}, {0, 0}, {900, 220}),
                         style::kTitleSize, style::kText),
           "GAME_PAUSE");
  engine::Button& resumeButton =
      MakeButton(overlay, "ResumeButton", "\u25b6  RESUME",
                 engine::RectTransform::Box({0.5f, 0.56f}, {0, 0}, {640, 180}), style::kGoButton, style::kHeadingSize);
  Localize(LabelOf(resumeButton), "GAME_RESUME");
  button.resume = &resumeButton;
  // `resume` must hold a function, as it is called unchecked, and whatever it captures must live
  // as long as the resume button, which owns the subscription. The click does nothing here but
  // call it, so hiding the overlay is up to the callback.
  resumeButton.OnClick()
      .Subscribe([resume = std::move(resume)](const engine::Unit&) { resume(); })
      .AddTo(resumeButton.Owned());
  overlay.SetActive(false);
  return overlay;
}

}  // namespace game
