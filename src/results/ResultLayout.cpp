/*
 * Builds the object trees of the quiz result, the card and puzzle result, the New best label and
 * the points popup, and fills the references their components work through. Each public builder
 * adds its objects under the parent it is given, attaches the component, stores the labels and
 * buttons in it and returns it. The result panels and the label start inactive, so showing them is
 * left to the component or its caller. Positions count down from the top edge: an anchor of 0 is
 * the top and a larger y lies lower.
 */
#include "results/ResultLayout.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/CanvasGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/ui/Style.h"
#include "frame/ui/Widgets.h"
#include "results/NewBestMark.h"
#include "results/RoundResult.h"
#include "results/SceneResult.h"
#include "results/ScoreManager.h"

namespace concent {

using game::LabelOf;
using game::Localize;
using game::MakeBoldLabel;
using game::MakeButton;
using game::MakeLabel;
using game::MakePanel;
namespace style = game::style;

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;

constexpr float kResultWidth = 960;
constexpr float kHeadingRow = 100;
constexpr float kLineRow = 76;
constexpr float kMarkRow = 130;
constexpr float kLineInset = 50;
constexpr float kColumnGap = 60;

// A part of a box between two fractions of its height, across its width.
RectTransform Band(float from, float to) {
  // The anchors alone set the extent, so the part scales with the box it is put in: Band(0.56,
  // 0.94) in a box 106 high runs from about 59 to 100.
  RectTransform rect;
  rect.anchorMin = {0, from};
  rect.anchorMax = {1, to};
  return rect;
}

// "23 / 30": the correct answers, large, over the questions asked.
void BuildRoundCount(GameObject& panel, concent::SceneResult& result) {
  GameObject& count = panel.AddChild("CorrectNumObj");
  count.rect = RectTransform::Box({0.5f, 0}, {0, 20}, {900, 330}, {0.5f, 0});
  result.m_correctNumText =
      &MakeBoldLabel(count, "CorrectNumText", "CORRECT", RectTransform::Box({0.5f, 0}, {0, 40}, {900, 70}),
                     style::kSmallSize + 8, style::kMutedText);
  Localize(*result.m_correctNumText.Get(), "RESULT_CORRECT");
  result.m_correctNumL = &MakeBoldLabel(count, "CorrectNumL", "0",
                                        RectTransform::Box({0.5f, 0}, {-160, 200}, {300, 240}), 230, style::kAccent);
  // The count is right-aligned and the total left-aligned, so both grow away from the slash and 9
  // turning into 10 does not touch it.
  result.m_correctNumL->style.align = engine::TextAlign::Right;
  result.m_correctNumR = &MakeBoldLabel(count, "CorrectNumR", "0",
                                        RectTransform::Box({0.5f, 0}, {240, 225}, {300, 160}), 120, style::kText);
  result.m_correctNumR->style.align = engine::TextAlign::Left;
  MakeBoldLabel(count, "Slash", "/", RectTransform::Box({0.5f, 0}, {40, 225}, {80, 160}), 120, style::kMutedText);
  GameObject& effect = count.AddChild("CorrectEffect");
  effect.SetActive(false);
  result.m_correctNumObj = &count;
  result.m_correctEffect = &effect;
  // Top right, clear of the caption and the count.
  result.m_newBest = &BuildNewBestLabel(panel, RectTransform::Box({0.5f, 0}, {305, 75}, {330, 130}));
}

// A line's caption on the left of its box and its value on the right.
engine::Ref<engine::Text> BuildLine(GameObject& panel, const ResultLine& line, const RectTransform& box) {
  Localize(
      MakeLabel(panel, line.name + "Caption", "", box, style::kSmallSize, style::kMutedText, engine::TextAlign::Left),
      line.captionKey);
  engine::Text& value = MakeBoldLabel(panel, line.name, "", box, style::kBodySize, style::kText);
  value.style.align = engine::TextAlign::Right;
  return &value;
}

// Line i's box: rows of `columns` cells across the panel, below the heading.
RectTransform LineBox(size_t i, int columns) {
  // Must be at least 1: it divides the width and the index below.
  const auto cols = static_cast<size_t>(columns);
  const float cell =
      (kResultWidth - 2 * kLineInset - kColumnGap * static_cast<float>(cols - 1)) / static_cast<float>(cols);
  const float x = kLineInset + static_cast<float>(i % cols) * (cell + kColumnGap);
  const float y = kHeadingRow + static_cast<float>(i / cols) * kLineRow;
  return RectTransform::Box({0, 0}, {x, y}, {cell, kLineRow}, {0, 0});
}

// Half of a band: the left half ends `gap` before the middle, the right half starts `gap` after it.
RectTransform HalfOf(bool right, float gap) {
  RectTransform rect;
  rect.anchorMin = {right ? 0.5f : 0, 0};
  rect.anchorMax = {right ? 1 : 0.5f, 1};
  // Losing `gap` in width and moving by half of it leaves the outer edge where it was, so the
  // whole gap opens at the middle; a caption and its value with 16 each stand 32 apart.
  rect.sizeDelta = {-gap, 0};
  rect.anchoredPosition = {right ? gap / 2 : -gap / 2, 0};
  return rect;
}

engine::Ref<engine::Button> ShareButton(GameObject& panel, const std::string& name, const std::string& label, int slot,
                                        Color color) {
  // Slots 0 to 3 land at -345, -115, 115 and 345, centred on the panel; 230 apart and 210 wide,
  // they leave 20 between neighbours.
  const float x = -345.f + 230.f * static_cast<float>(slot);
  return &MakeButton(panel, name, label, RectTransform::Box({0.5f, 0}, {x, 600}, {210, 120}), color, 34);
}

void BuildButtons(GameObject& panel, concent::SceneResult& result) {
  result.m_retryButton = &MakeButton(panel, "RetryButton", "Retry", RectTransform::Box({0.5f, 0}, {0, 440}, {800, 150}),
                                     style::kGoButton, style::kHeadingSize);
  Localize(LabelOf(*result.m_retryButton.Get()), "RESULT_RETRY");
  result.m_retryButton->firstFocus = true;  // Enter retries
  result.m_twitterButton = ShareButton(panel, "TwitterButton", "Twitter", 0, Color::Rgb(16, 110, 180));
  result.m_facebookButton = ShareButton(panel, "FacebookButton", "Facebook", 1, Color::Rgb(20, 96, 206));
  result.m_lineButton = ShareButton(panel, "LineButton", "LINE", 2, Color::Rgb(0, 128, 56));
  result.m_instagramButton = ShareButton(panel, "InstagramButton", "Instagram", 3, Color::Rgb(214, 41, 118));
  result.m_reviewButton = &MakeButton(panel, "ReviewButton", "\u2605 Review",
                                      RectTransform::Box({0.5f, 0}, {0, 740}, {520, 100}), style::kButton, 44);
  Localize(LabelOf(*result.m_reviewButton.Get()), "RESULT_REVIEW");
}

}  // namespace

concent::SceneResult& BuildResult(GameObject& parent) {
  GameObject& root = MakePanel(parent, "SceneResult", RectTransform::Stretch(), style::kBackground.WithAlpha(0.72f));
  auto& result = root.AddComponent<concent::SceneResult>();
  // A tap on the panel itself, outside its buttons, skips the entry animation.
  auto& view = root.AddComponent<engine::Button>();
  // The root covers the whole parent, so a tint on press would flash all of it; white leaves its
  // colour as it is.
  view.pressedTint = Color::White();
  view.OnClick().Subscribe([&result](const engine::Unit&) { result.OnClickView(); }).AddTo(view);
  GameObject& panel =
      MakePanel(root, "Panel", RectTransform::Box({0.5f, 0}, {0, 740}, {960, 820}, {0.5f, 0}), style::kPanel, 56);
  BuildRoundCount(panel, result);
  BuildButtons(panel, result);
  root.SetActive(false);
  return result;
}

// Used by both kinds of result; the given box is split by fractions, so the same layout serves the
// 330 by 130 badge and the wide row of a round's panel.
NewBestMark& BuildNewBestLabel(GameObject& parent, const RectTransform& rect) {
  // Dark on the accent stands out on every panel and keeps its contrast.
  GameObject& o = MakePanel(parent, "NewBestLabel", rect, style::kAccent, style::kCorner);
  auto& mark = o.AddComponent<NewBestMark>();
  // NewBestMark::Show swaps the words between these two places. They must be set before the label
  // is made, since it starts out in the second one.
  mark.m_markOverPrevious = Band(0.04f, 0.56f);
  mark.m_markAlone = Band(0, 1);
  mark.m_mark = &Localize(MakeBoldLabel(o, "Mark", "New best!", mark.m_markAlone, style::kBodySize, style::kBackground),
                          "RESULT_NEW_BEST")
                     .gameObject();
  GameObject& previous = o.AddChild("PreviousBest");
  previous.rect = Band(0.56f, 0.94f);
  Localize(MakeLabel(previous, "Caption", "", HalfOf(false, 16), 30, style::kBackground, engine::TextAlign::Right),
           "RESULT_PREVIOUS_BEST");
  mark.m_previousValue =
      &MakeLabel(previous, "Value", "", HalfOf(true, 16), 30, style::kBackground, engine::TextAlign::Left);
  mark.m_previousValue->style.bold = true;
  mark.m_previousLine = &previous;
  o.SetActive(false);
  return mark;
}

RoundResult& BuildRoundResult(GameObject& screen, const ResultPlacement& place, const std::vector<ResultLine>& lines) {
  GameObject& root = screen.AddChild(place.name);
  // Fills the screen so that `place.top` and `place.retry`, given in screen positions, hold for
  // its children as they are.
  root.rect = RectTransform::Stretch();
  auto& result = root.AddComponent<RoundResult>();
  // Rounds up so a part-filled last row still counts: 5 lines in 2 columns give (5 + 1) / 2 = 3
  // rows, and the panel is 100 + 3 * 76 + 130 = 458 high.
  const size_t rows = (lines.size() + static_cast<size_t>(place.columns) - 1) / static_cast<size_t>(place.columns);
  const float height = kHeadingRow + static_cast<float>(rows) * kLineRow + kMarkRow;
  GameObject& panel =
      MakePanel(root, "Panel", RectTransform::Box({0.5f, 0}, {0, place.top}, {kResultWidth, height}, {0.5f, 0}),
                style::kPanel, style::kCorner);
  Localize(MakeBoldLabel(panel, "Title", "",
                         RectTransform::Box({0.5f, 0}, {0, kHeadingRow / 2 + 6}, {kResultWidth, kHeadingRow}),
                         style::kHeadingSize, style::kAccent),
           place.titleKey);
  for (size_t i = 0; i < lines.size(); ++i)
    result.m_values.push_back(BuildLine(panel, lines[i], LineBox(i, place.columns)));
  // Anchored to the panel's bottom and centred in the last 130, so it follows the height; 24 less
  // than the row leaves 12 above and below.
  result.m_newBest = &BuildNewBestLabel(
      panel, RectTransform::Box({0.5f, 1}, {0, -kMarkRow / 2}, {kResultWidth - 2 * kLineInset, kMarkRow - 24}));
  result.m_retryButton = &MakeButton(root, "RetryButton", "RETRY", place.retry, style::kGoButton, style::kHeadingSize);
  Localize(LabelOf(*result.m_retryButton.Get()), "PUZZLE_RETRY");
  result.m_retryButton->firstFocus = true;  // Enter retries
  root.SetActive(false);
  return result;
}

concent::ScoreManager& BuildScoreManager(GameObject& root) {
  GameObject& o = root.AddChild("ScoreManager");
  auto& score = o.AddComponent<concent::ScoreManager>();
  // The popup's frame is the card grid's, centred on the board: the board places it by the cards' positions.
  GameObject& frame = o.AddChild("ScoreFrame");
  frame.rect = RectTransform::Box({0.5f, 0}, {0, style::kCardBoardCentre}, {0, 0});
  GameObject& popup = frame.AddChild("ScoreTransform");
  popup.rect = RectTransform::Box({0.5f, 0.5f}, {0, 0}, {400, 120});
  auto& group = popup.AddComponent<engine::CanvasGroup>();
  group.alpha = 0;
  // The points pop up over white faces and blue backs alike: a dark pill keeps them readable on either.
  auto& pill = popup.AddComponent<engine::Image>();
  pill.color = style::kBackground.WithAlpha(0.92f);
  pill.shape = engine::Image::Shape::Rounded;
  // Half the popup's height of 120, which makes the ends full half circles.
  pill.cornerRadius = 60;
  pill.raycastTarget = false;  // a tap on the next pair goes through it
  score.m_scoreText =
      &MakeBoldLabel(popup, "ScoreText", "", RectTransform::Stretch(), style::kHeadingSize, style::kAccent);
  auto& anim = popup.AddComponent<engine::Animator>();
  anim.AddClip("Play", 0.8, [](GameObject& o, float p) {
    // p runs from 0 to 1 over the clip. The popup grows from 0.6 to full size by p = 0.2, holds,
    // then fades from p = 0.6 on: at 0.8 the alpha is 0.2 / 0.4 = 0.5, and at 1 it is 0, so the
    // popup ends unseen without being switched off.
    float s = p < 0.2f ? 0.6f + 2 * p : 1.0f;
    o.SetLocalScale({s, s, 1});
    o.GetComponent<engine::CanvasGroup>()->alpha = p < 0.6f ? 1.0f : (1 - p) / 0.4f;
  });
  score.m_scoreAnim = &anim;
  score.m_scoreTransform = &popup;
  return score;
}

}  // namespace concent
