/*
 * Builds the statistics panel as one fixed-size card and wires it into a SceneStats component on
 * the panel itself. The builders store pointers to the widgets the component works with, and a
 * titleOf function that turns a page's game and mode into its heading. The button that opens the
 * panel goes under the title screen instead, so hiding the panel leaves it in place. Listen comes
 * after the builders, once the buttons are stored.
 */
#include "app/layout/StatsLayout.h"

#include <string>

#include "app/GameTable.h"
#include "app/layout/PlatformLayout.h"
#include "engine/ui/BarChart.h"
#include "engine/ui/Button.h"
#include "engine/ui/LineChart.h"
#include "engine/ui/Text.h"
#include "frame/ui/Style.h"
#include "frame/ui/Widgets.h"
#include "library/InstanceHolder.h"
#include "results/SceneStats.h"
#include "text/PracticeSummary.h"
#include "text/TextDatabase.h"

namespace app::layout {

using game::LabelOf;
using game::Localize;
using game::MakeBoldLabel;
using game::MakeButton;
using game::MakeLabel;
using game::MakePanel;
namespace style = game::style;

namespace {

using engine::GameObject;
using engine::RectTransform;

constexpr float kWidth = 880;  // of the card's text, charts and rows

// A box `height` tall across the card's text width, its top `top` below the card's top edge.
RectTransform Row(float top, float height, float x = 0, float width = kWidth) {
  // Anchor and pivot are both the top centre, so x shifts the box from the card's middle line:
  // Row(300, 210) covers 300 to 510, with 40 free on both sides of the 960 wide card.
  return RectTransform::Box({0.5f, 0}, {x, top}, {width, height}, {0.5f, 0});
}

engine::Text& TopLeftLabel(GameObject& parent, const std::string& name, const RectTransform& rect,
                           engine::Color color = style::kText) {
  engine::Text& label = MakeLabel(parent, name, "", rect, style::kSmallSize, color, engine::TextAlign::Left);
  label.style.valign = engine::TextVAlign::Top;
  return label;
}

// The title takes 620 of the 880, which leaves 130 on both sides for the 120 wide arrow buttons.
void BuildPageChoice(GameObject& card, concent::SceneStats& stats) {
  stats.pageTitle = &MakeBoldLabel(card, "Page", "", Row(150, 100, 0, 620), style::kBodySize, style::kText);
  stats.previousButton =
      &MakeButton(card, "StatsPrevious", "\u25c0", RectTransform::Box({0, 0}, {100, 200}, {120, 100}), style::kButton,
                  style::kBodySize);
  stats.nextButton = &MakeButton(card, "StatsNext", "\u25b6", RectTransform::Box({1, 0}, {-100, 200}, {120, 100}),
                                 style::kButton, style::kBodySize);
  stats.games = GameTable::Kinds();
  // A mode of its own is named as its board is, a practice set-up by its operators (the rest of it heads the
  // page's lines), or after the game's name when it has no board (the puzzle's sizes); a game's only mode by
  // the game's name.
  stats.titleOf = [](const platform::ModeStats& page) {
    // Game and texts are looked up when a title is asked for, not while building. The lambda
    // captures nothing, so it can outlive this function.
    const GameEntry* game = GameTable::Find(page.game);
    const auto* text = gamelib::InstanceHolder<concent::TextDatabase>::Instance();
    if (!game || !text) return BoardTitle("numbrook_ranking." + page.game + "." + page.mode);
    // Tested before the mode and board checks below, which would not name a practice page by its
    // operators.
    if (auto practice = concent::PracticeSetup::OfHistoryMode(page.mode))
      return concent::PracticeTitle(*practice, *text);
    std::string name = text->GetText(game->kind.labelKey);
    // NORMAL gives the game's name alone. A mode 4x4, say, gives the name, a dot and 4x4 if the
    // game has no board, otherwise the title of its board.
    if (page.mode == "NORMAL") return name;
    if (game->kind.boards == concent::eScoreBoards::NONE) return name + "  ·  " + page.mode;
    return BoardTitle("numbrook_ranking." + page.game + "." + page.mode);
  };
}

// The busy note fits between the page title, ending at 250, and the summary, starting at 300, so
// showing it moves nothing. It starts hidden; the empty note stays active inside the hidden panel.
void BuildNotes(GameObject& card, concent::SceneStats& stats) {
  stats.busyNote =
      &Localize(MakeLabel(card, "BusyNote", "", Row(250, 50), style::kSmallSize, style::kMutedText), "STATS_BUSY")
           .gameObject();
  stats.busyNote->SetActive(false);
  stats.emptyNote = &Localize(MakeLabel(card, "NoRounds", "", RectTransform::Box({0.5f, 0.5f}, {0, -100}, {880, 140}),
                                        style::kBodySize, style::kMutedText),
                              "STATS_EMPTY")
                         .gameObject();
}

// The last scores as a line, with the top of its scale and its zero beside it.
void BuildScoreChart(GameObject& part, concent::SceneStats& stats) {
  Localize(MakeLabel(part, "ChartCaption", "", Row(0, 56), style::kSmallSize, style::kMutedText), "STATS_LAST_SCORES");
  // This label is centred on 85 and the zero on 255, close to the chart's top edge at 80 and its
  // bottom edge at 260. If the chart moves, both have to follow.
  stats.chartTop = &MakeLabel(part, "ChartTop", "", RectTransform::Box({0, 0}, {0, 60}, {110, 50}, {0, 0}),
                              style::kSmallSize, style::kMutedText, engine::TextAlign::Right);
  MakeLabel(part, "ChartZero", "0", RectTransform::Box({0, 0}, {0, 230}, {110, 50}, {0, 0}), style::kSmallSize,
            style::kMutedText, engine::TextAlign::Right);
  GameObject& chart = part.AddChild("ScoreChart");
  chart.rect = RectTransform::Box({0, 0}, {140, 80}, {740, 180}, {0, 0});
  auto& line = chart.AddComponent<engine::LineChart>();
  line.color = style::kAccent;
  line.baseline = style::kMutedText;
  line.raycastTarget = false;
  stats.chart = &line;
}

// The quiz's accuracy per operator as bars in the operators' colours, each labelled below.
void BuildOperatorBars(GameObject& card, concent::SceneStats& stats) {
  GameObject& part = card.AddChild("Operators");
  // Starts at 1050, within the details' box, which reaches 1130: details text taller than 220
  // would run into the bars.
  part.rect = Row(1050, 250);
  GameObject& chart = part.AddChild("Accuracy");
  chart.rect = RectTransform::Box({0, 0}, {0, 0}, {kWidth, 130}, {0, 0});
  auto& bars = chart.AddComponent<engine::BarChart>();
  bars.colors.assign(style::kOperatorColors.begin(), style::kOperatorColors.end());
  bars.track = style::kBackground;
  bars.raycastTarget = false;
  stats.bars = &bars;
  // Equal slots put label i under bar i: with four operators a slot is 220 wide, and index 2 spans
  // 440 to 660.
  const float slot = kWidth / concent::SceneStats::kOperators;
  for (std::size_t i = 0; i < concent::SceneStats::kOperators; ++i)
    stats.operatorLabels[i] =
        &MakeLabel(part, "Operator" + std::to_string(i), "",
                   RectTransform::Box({0, 0}, {slot * static_cast<float>(i), 135}, {slot, 110}, {0, 0}),
                   style::kSmallSize, style::kText);
  stats.operatorPart = &part;
}

void BuildActions(GameObject& card, concent::SceneStats& stats) {
  stats.resetButton = &MakeButton(card, "StatsReset", "", RectTransform::Box({0.5f, 1}, {-230, -100}, {400, 120}),
                                  style::kStopButton, style::kBodySize);
  Localize(LabelOf(*stats.resetButton.Get()), "STATS_RESET");
  stats.closeButton = &MakeButton(card, "StatsClose", "", RectTransform::Box({0.5f, 1}, {230, -100}, {400, 120}),
                                  style::kButton, style::kBodySize);
  Localize(LabelOf(*stats.closeButton.Get()), "SYSTEM_CLOSE");
  // Right of the chart's caption, between the page's lines and the chart.
  stats.watchButton = &MakeButton(card, "WatchButton", "", RectTransform::Box({1, 0}, {-40, 508}, {300, 84}, {1, 0}),
                                  style::kButton, style::kSmallSize);
  Localize(LabelOf(*stats.watchButton.Get()), "STATS_WATCH");
  // Starts hidden. Its box ends at 592, 8 above the line chart, which begins at 520 + 80 = 600.
  stats.watchButton->gameObject().SetActive(false);
}

// Left twin of the title's privacy button: same top and size, 250 to the other side of the middle,
// which leaves a gap of 40, so change both together. The title must already hold its tap area, or
// that would lie over this button and take its taps.
void BuildOpenButton(GameObject& title, concent::SceneStats& stats) {
  engine::Button& open =
      MakeButton(title, "StatsButton", "", RectTransform::Box({0.5f, 0}, {-250, 1360}, {460, 110}, {0.5f, 0}),
                 style::kPanel, style::kSmallSize);
  Localize(LabelOf(open), "STATS_TITLE").color = style::kMutedText;
  stats.openButton = &open;
}

}  // namespace

concent::SceneStats& BuildStats(GameObject& root, GameObject& title) {
  GameObject& panel = MakePanel(root, "SceneStats", RectTransform::Stretch(), style::kShade);
  auto& stats = panel.AddComponent<concent::SceneStats>();
  GameObject& card =
      MakePanel(panel, "Card", RectTransform::Box({0.5f, 0.5f}, {0, 0}, {960, 1500}), style::kPanel, style::kCorner);
  Localize(MakeLabel(card, "Title", "", Row(35, 110), style::kHeadingSize, style::kAccent), "STATS_TITLE");
  BuildPageChoice(card, stats);
  BuildNotes(card, stats);
  stats.summary = &TopLeftLabel(card, "Summary", Row(300, 210));
  GameObject& chartPart = card.AddChild("Scores");
  chartPart.rect = Row(520, 290);
  BuildScoreChart(chartPart, stats);
  stats.scoresPart = &chartPart;
  stats.details = &TopLeftLabel(card, "Details", Row(830, 300));
  BuildOperatorBars(card, stats);
  BuildActions(card, stats);
  BuildOpenButton(title, stats);
  // Needs the widgets stored above, so a new builder belongs before it.
  stats.Listen();
  panel.SetActive(false);
  return stats;
}

}  // namespace app::layout
