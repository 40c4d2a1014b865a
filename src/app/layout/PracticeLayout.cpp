#include "app/layout/PracticeLayout.h"

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "frame/scenes/PracticePanel.h"
#include "frame/scenes/SceneSelect.h"
#include "frame/ui/Style.h"
#include "frame/ui/ToggleButton.h"
#include "frame/ui/Widgets.h"

namespace app::layout {

using game::LabelOf;
using game::Localize;
using game::MakeBoldLabel;
using game::MakeButton;
using game::MakeCard;
using game::MakeLabel;
using game::MakePanel;
using game::MakeSwitch;
using game::MakeTabRow;
namespace style = game::style;

namespace {

using engine::GameObject;
using engine::RectTransform;

constexpr float kPanelTop = 190;
constexpr float kPanelHeight = 1370;  // down to the footer
constexpr float kFirstRow = 160;
constexpr float kRowStep = 180;
constexpr float kCaptionHeight = 50;
constexpr float kTabHeight = 120;
// Three tabs across: a width that puts every edge on a whole pixel at half size, where rounded tabs show seams.
constexpr float kThreeTabsWidth = 924;

RectTransform InCard(float y, float width, float height) {
  return RectTransform::Box({0.5f, 0}, {0, y}, {width, height}, {0.5f, 0});
}

// A caption over a row of tabs; `y` is the caption's top inside the card. A tab's label is bound to its text key,
// or, without one (a number), shows its text as it is.
struct Tab {
  std::string text;
  std::string key;
};
void BuildChoiceRow(GameObject& card, const std::string& name, const std::string& captionKey,
                    const std::vector<Tab>& tabs, float y, game::TabSelector& group,
                    float width = style::kCardInnerWidth) {
  Localize(MakeLabel(card, name + "Caption", "", InCard(y, style::kCardInnerWidth, kCaptionHeight), style::kSmallSize,
                     style::kMutedText, engine::TextAlign::Left),
           captionKey);
  std::vector<std::string> texts;
  for (const Tab& tab : tabs) texts.push_back(tab.text);
  MakeTabRow(card, name, texts, InCard(y + kCaptionHeight, width, kTabHeight), group);
  for (std::size_t i = 0; i < tabs.size(); ++i)
    if (!tabs[i].key.empty()) Localize(LabelOf(*group.m_buttons[i]), tabs[i].key);
}

// The operators turn on and off one by one: tabs of their own, each its symbol.
void BuildOperatorRow(GameObject& card, float y, game::PracticePanel& practice) {
  Localize(MakeLabel(card, "OperatorsCaption", "", InCard(y, style::kCardInnerWidth, kCaptionHeight), style::kSmallSize,
                     style::kMutedText, engine::TextAlign::Left),
           "PRACTICE_OPERATORS");
  game::TabSelector row;
  MakeTabRow(card, "Operators", {"+", "\u2212", "\u00d7", "\u00f7"},
             InCard(y + kCaptionHeight, style::kCardInnerWidth, kTabHeight), row);
  for (std::size_t op = 0; op < practice.operators.size(); ++op) practice.operators[op] = row.m_buttons[op];
}

void BuildWholeRow(GameObject& card, float y, game::PracticePanel& practice) {
  GameObject& row = card.AddChild("WholeRow");
  row.rect = InCard(y, style::kCardInnerWidth, 110);
  Localize(MakeLabel(row, "WholeLabel", "", RectTransform::Box({0, 0.5f}, {0, 0}, {700, 110}, {0, 0.5f}),
                     style::kBodySize, style::kText, engine::TextAlign::Left),
           "PRACTICE_WHOLE_ONLY");
  practice.whole = &MakeSwitch(row, "Whole", RectTransform::Box({1, 0.5f}, {0, 0}, {200, 100}, {1, 0.5f}));
}

void BuildPanel(GameObject& root, game::PracticePanel& practice) {
  GameObject& panel = MakePanel(root, "PracticePanel", RectTransform::Stretch(), style::kShade);
  GameObject& card = MakeCard(panel, "Practice", "PRACTICE_TITLE", kPanelTop, kPanelHeight);
  BuildChoiceRow(card, "Round", "PRACTICE_ROUND", {{"", "PRACTICE_STANDARD"}, {"", "PRACTICE_TITLE"}}, kFirstRow,
                 practice.round);
  BuildOperatorRow(card, kFirstRow + kRowStep, practice);
  BuildChoiceRow(card, "Largest", "PRACTICE_LARGEST", {{"10", ""}, {"20", ""}, {"100", ""}, {"", "PRACTICE_STANDARD"}},
                 kFirstRow + 2 * kRowStep, practice.largest);
  BuildChoiceRow(card, "Time", "PRACTICE_TIME", {{"", "PRACTICE_60S"}, {"", "PRACTICE_3MIN"}, {"", "PRACTICE_UNTIMED"}},
                 kFirstRow + 3 * kRowStep, practice.time, kThreeTabsWidth);
  BuildWholeRow(card, kFirstRow + 4 * kRowStep + 10, practice);
  engine::Text& note = MakeLabel(card, "PracticeNote", "", InCard(kFirstRow + 5 * kRowStep, style::kCardInnerWidth, 90),
                                 style::kSmallSize, style::kMutedText);
  Localize(note, "PRACTICE_NOTE");
  engine::Button& done = MakeButton(card, "PracticeDone", "", RectTransform::Box({0.5f, 1}, {0, -50}, {480, 140}),
                                    style::kButton, style::kBodySize);
  Localize(LabelOf(done), "SYSTEM_CLOSE");
  done.firstFocus = true;
  practice.doneButton = &done;
  panel.SetActive(false);
  practice.panel = &panel;
}

// The row in the note's place: one wide button that says what a start plays and opens the set-up, so that
// the arrows reach it from every tab above and go on to the start below.
void BuildRow(GameObject& root, float top, game::PracticePanel& practice) {
  GameObject& row = root.AddChild("PracticeRow");
  row.rect = RectTransform::Box({0.5f, 0}, {0, top}, {style::kCardWidth, 100}, {0.5f, 0});
  engine::Button& open =
      MakeButton(row, "PracticeButton", "", RectTransform::Stretch(), style::kPanel, style::kSmallSize);
  engine::Text& note =
      MakeLabel(open.gameObject(), "PracticeRowNote", "", RectTransform::Box({0, 0.5f}, {30, 0}, {720, 96}, {0, 0.5f}),
                style::kSmallSize, style::kText, engine::TextAlign::Left);
  practice.rowNote = &note;
  Localize(
      MakeBoldLabel(open.gameObject(), "PracticeOpen", "",
                    RectTransform::Box({1, 0.5f}, {-30, 0}, {200, 96}, {1, 0.5f}), style::kSmallSize, style::kAccent),
      "PRACTICE_BUTTON");
  practice.openButton = &open;
  row.SetActive(false);
  practice.row = &row;
}

}  // namespace

void BuildPracticeRow(GameObject& selectRoot, game::SceneSelect& scene, float rowTop) {
  auto& practice = selectRoot.AddComponent<game::PracticePanel>();
  BuildRow(selectRoot, rowTop, practice);
  scene.m_practice = &practice;
}

void BuildPracticePanel(GameObject& selectRoot, game::SceneSelect& scene) {
  game::PracticePanel& practice = *scene.m_practice.Get();
  BuildPanel(selectRoot, practice);
  practice.Listen();
}

}  // namespace app::layout
