#include "results/ResultLayout.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/CanvasGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/ui/Style.h"
#include "frame/ui/Widgets.h"
#include "results/SceneResult.h"
#include "results/ScoreManager.h"

namespace concent {

using game::LabelOf;
using game::Localize;
using game::MakeBoldLabel;
using game::MakeButton;
using game::MakePanel;
namespace style = game::style;

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;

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
  result.m_correctNumL->style.align = engine::TextAlign::Right;
  result.m_correctNumR = &MakeBoldLabel(count, "CorrectNumR", "0",
                                        RectTransform::Box({0.5f, 0}, {240, 225}, {300, 160}), 120, style::kText);
  result.m_correctNumR->style.align = engine::TextAlign::Left;
  MakeBoldLabel(count, "Slash", "/", RectTransform::Box({0.5f, 0}, {40, 225}, {80, 160}), 120, style::kMutedText);
  GameObject& effect = count.AddChild("CorrectEffect");
  effect.SetActive(false);
  result.m_correctNumObj = &count;
  result.m_correctEffect = &effect;
}

engine::Ref<engine::Button> ShareButton(GameObject& panel, const std::string& name, const std::string& label, int slot,
                                        Color color) {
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
  view.pressedTint = Color::White();
  view.OnClick().Subscribe([&result](const engine::Unit&) { result.OnClickView(); }).AddTo(view);
  GameObject& panel =
      MakePanel(root, "Panel", RectTransform::Box({0.5f, 0}, {0, 740}, {960, 820}, {0.5f, 0}), style::kPanel, 56);
  BuildRoundCount(panel, result);
  BuildButtons(panel, result);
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
  pill.cornerRadius = 60;
  pill.raycastTarget = false;  // a tap on the next pair goes through it
  score.m_scoreText =
      &MakeBoldLabel(popup, "ScoreText", "", RectTransform::Stretch(), style::kHeadingSize, style::kAccent);
  auto& anim = popup.AddComponent<engine::Animator>();
  anim.AddClip("Play", 0.8, [](GameObject& o, float p) {
    float s = p < 0.2f ? 0.6f + 2 * p : 1.0f;
    o.localScale = {s, s, 1};
    o.GetComponent<engine::CanvasGroup>()->alpha = p < 0.6f ? 1.0f : (1 - p) / 0.4f;
  });
  score.m_scoreAnim = &anim;
  score.m_scoreTransform = &popup;
  return score;
}

}  // namespace concent
