/*
 * Builds the quiz screen in code: a root whose SceneGameNumbrook component is given a Ref to the
 * parts it later drives. BuildQuiz calls one builder per area, and each hangs its objects under
 * the root and stores them in the scene's public fields. Parts shown only at times, such as
 * effects, banners, pad badges and the pause overlay, are made inactive. The operator index, 0 to
 * 3, ties the builders together: it picks the sign, colour, button place, slot image and pad
 * badge, so its order must be the same everywhere.
 */
#include "quiz/QuizLayout.h"

#include <array>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/CanvasGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/ui/HelpLayout.h"
#include "frame/ui/LocalPositionOffset.h"
#include "frame/ui/PlayOnEnable.h"
#include "frame/ui/Style.h"
#include "frame/ui/Widgets.h"
#include "quiz/NumbrookOperator.h"
#include "quiz/QuizKeyboard.h"
#include "quiz/QuizPad.h"
#include "quiz/SceneGameNumbrook.h"
#include "results/ResultLayout.h"
#include "results/SceneResult.h"

namespace numbrook {

using concent::BuildResult;
using game::BuildHelpButton;
using game::LabelOf;
using game::Localize;
using game::LocalPositionOffset;
using game::MakeBoldLabel;
using game::MakeButton;
using game::MakeLabel;
using game::MakePanel;
using game::PlayOnEnable;
namespace style = game::style;

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;

// One entry serves both the question's operator image and the answer button, so a sign has the
// same glyph and colour in both.
struct OperatorLook {
  const char* symbol;
  Color color;
};
// In operator-index order: plus, minus, times, divide.
constexpr std::array<OperatorLook, 4> kOperators{{{"+", style::kOperatorColors[0]},
                                                  {"\u2212", style::kOperatorColors[1]},
                                                  {"\u00d7", style::kOperatorColors[2]},
                                                  {"\u00f7", style::kOperatorColors[3]}}};

constexpr float kNumberSize = 122;
// The top 150 and bottom 150 pixels stay free for the banner ads.
constexpr float kHudTop = 170;
// Counted down from the top, the card spans 400 to 860 and the buttons start at 1000. The practice
// label, answer effects, pause button and START banner are placed from these constants and move
// along with them.
constexpr float kCardTop = 400;
constexpr float kCardHeight = 460;
constexpr float kButtonsTop = 1000;

// A caption over a large value in a rounded box of the top bar.
engine::Text& HudBox(GameObject& root, const std::string& name, Vec2 anchor, Vec2 pivot, const std::string& caption,
                     const std::string& valueName, engine::Text** captionLabel) {
  // The anchor's x picks the side: 0 sets the box 190 in from the left, any other value 30 in from
  // the right. The caption goes out through captionLabel, while the value label starts empty and
  // is the return value.
  GameObject& box =
      MakePanel(root, name, RectTransform::Box(anchor, {anchor.x == 0 ? 190.f : -30.f, kHudTop}, {420, 200}, pivot),
                style::kPanel, style::kCorner);
  *captionLabel = &MakeBoldLabel(box, name + "Caption", caption, RectTransform::Box({0.5f, 0}, {0, 50}, {440, 60}),
                                 style::kSmallSize, Color::White());
  return MakeBoldLabel(box, valueName, "", RectTransform::Box({0.5f, 0}, {0, 135}, {440, 110}), 88, Color::White());
}

void BuildHud(GameObject& root, SceneGameNumbrook& scene) {
  engine::Text* timeCaption = nullptr;
  scene.m_timeCount = &HudBox(root, "TimeBox", {0, 0}, {0, 0}, "TIME", "TimeCount", &timeCaption);
  // HudBox derives the caption's name from the box's, here TimeBoxCaption; this replaces it.
  timeCaption->gameObject().SetName("TimeLabel");
  Localize(*timeCaption, "GAME_TIME");
  scene.m_timeLabel = timeCaption;
  engine::Text* scoreCaption = nullptr;
  scene.m_scoreCount = &HudBox(root, "ScoreBox", {1, 0}, {1, 0}, "SCORE", "ScoreCount", &scoreCaption);
  Localize(*scoreCaption, "GAME_SCORE").color = style::kAccent;
}

GameObject& BuildOperatorImage(GameObject& parent, int index, const OperatorLook& look) {
  GameObject& o =
      MakePanel(parent, "OperatorImgs" + std::to_string(index), RectTransform::Stretch(), look.color, style::kCorner);
  MakeBoldLabel(o, "Symbol", look.symbol, RectTransform::Stretch(), 140, Color::White());
  return o;
}

// The "?" stays active all the time. An operator image stretches over the whole slot and covers
// it, and SetEmpty, which hides only the images, brings it back.
numbrook::NumbrookOperator& BuildOperatorSlot(GameObject& card) {
  GameObject& slot = MakePanel(card, "OperatorDrawer", RectTransform::Box({0, 0.5f}, {285, 0}, {160, 160}),
                               style::kBackground, style::kCorner);
  MakeBoldLabel(slot, "Blank", "?", RectTransform::Stretch(), 120, style::kMutedText);
  // Filled in loop order, so position i holds operator i, which is what SetOperatorByIndex looks
  // up.
  std::vector<engine::Ref<engine::Image>> images;
  for (int i = 0; i < 4; ++i)
    images.emplace_back(BuildOperatorImage(slot, i, kOperators[static_cast<size_t>(i)]).GetComponent<engine::Image>());
  return slot.AddComponent<numbrook::NumbrookOperator>(std::move(images));
}

void BuildQuestion(GameObject& root, SceneGameNumbrook& scene) {
  GameObject& card =
      MakePanel(root, "QuestionRootObj", RectTransform::Box({0.5f, 0}, {0, kCardTop}, {1000, kCardHeight}, {0.5f, 0}),
                style::kPanel, 56);
  // x is the centre of the box, measured from the card's left edge. The left number at 85, 170
  // wide, covers 0 to 170; then come the slot at 205 to 365, the right number at 380 to 550, the
  // "=" at 573 to 643 and the result at 670 to 970 of the card's 1000. Widening one means shifting
  // those after it.
  auto number = [&](const std::string& name, float x, float w) {
    return &MakeBoldLabel(card, name, "", RectTransform::Box({0, 0.5f}, {x, 0}, {w, 220}), kNumberSize, style::kText);
  };
  scene.m_numberDrawerL = number("NumberDrawerL", 85, 170);
  // A one-digit left number keeps close to the operator slot rather than floating at the card's edge.
  scene.m_numberDrawerL->style.align = engine::TextAlign::Right;
  scene.m_operatorDrawer = &BuildOperatorSlot(card);
  scene.m_numberDrawerR = number("NumberDrawerR", 465, 170);
  MakeBoldLabel(card, "Equals", "=", RectTransform::Box({0, 0.5f}, {608, 0}, {70, 220}), kNumberSize,
                style::kMutedText);
  scene.m_numberDrawerA = number("NumberDrawerA", 820, 300);
  scene.m_numberDrawerA->color = style::kAccent;
  // Results run from one to four characters: they start right after the "=".
  scene.m_numberDrawerA->style.align = engine::TextAlign::Left;
  scene.m_questionRootObj = &card;
  // Under the card: the set-up of a practice round, so that no one takes it for the standard round.
  engine::Text& practice =
      MakeLabel(root, "PracticeLabel", "", RectTransform::Box({0.5f, 0}, {0, kCardTop + kCardHeight + 20}, {1000, 60}),
                style::kSmallSize, style::kAccent);
  practice.gameObject().SetActive(false);
  scene.m_practiceLabel = &practice;
}

// Lays the four buttons out two by two: even indices go left, the first two on top. Index 3 gets x
// 250 and y 1000 + 480 = 1480, its centre, so at 300 high it covers 1330 to 1630. The upper row
// covers 1000 to 1300, which leaves a gap of 30 between the rows, the same as between the columns.
engine::Ref<engine::Button> BuildOperatorButton(GameObject& parent, const std::string& name, int index) {
  const OperatorLook& look = kOperators[static_cast<size_t>(index)];
  const float x = index % 2 == 0 ? -250.f : 250.f;
  const float y = kButtonsTop + (index < 2 ? 150.f : 480.f);
  engine::Button& button =
      MakeButton(parent, name, look.symbol, RectTransform::Box({0.5f, 0}, {x, y}, {470, 300}), look.color, 210);
  return &button;
}

void BuildButtons(GameObject& root, SceneGameNumbrook& scene) {
  scene.m_buttonPlus = BuildOperatorButton(root, "ButtonPlus", 0);
  scene.m_buttonMinus = BuildOperatorButton(root, "ButtonMinus", 1);
  scene.m_buttonMul = BuildOperatorButton(root, "ButtonMul", 2);
  scene.m_buttonDiv = BuildOperatorButton(root, "ButtonDiv", 3);
}

// The pad's face button for each operator, in the button's top corner; hidden until a pad is in use.
void BuildPadBadges(const SceneGameNumbrook& scene, QuizPad& pad) {
  // In operator-index order, so badge i lands on the button of operator i. BuildButtons must have
  // run before, as the pointers are used without a null check.
  const std::array<engine::Button*, 4> buttons{scene.m_buttonPlus.Get(), scene.m_buttonMinus.Get(),
                                               scene.m_buttonMul.Get(), scene.m_buttonDiv.Get()};
  for (int i = 0; i < 4; ++i) {
    GameObject& badge = MakePanel(buttons[static_cast<size_t>(i)]->gameObject(), "PadBadge",
                                  RectTransform::Box({0, 0}, {22, 22}, {92, 92}, {0, 0}), style::kBackground, 46);
    MakeBoldLabel(badge, "Letter", QuizPad::FaceLetter(i), RectTransform::Stretch(), 62, Color::White());
    badge.SetActive(false);
    pad.badges[static_cast<size_t>(i)] = &badge;
  }
}

// A clip that grows the object from `from` times its size and fades it from `alphaFrom` to `alphaTo`.
engine::Animator::Clip PopClip(float from, float alphaFrom, float alphaTo) {
  // Captures by value, since the clip runs long after PopClip has returned. The scale eases out
  // while the fade is linear: with from 0.5 and alpha 0.3 to 0.8, p = 0.5 gives ease 0.75, scale
  // 0.875 and alpha 0.55. A `from` above 1 shrinks the object to its size instead.
  return [=](GameObject& o, float p) {
    float ease = 1 - (1 - p) * (1 - p);
    float s = from + (1 - from) * ease;
    o.SetLocalScale({s, s, 1});
    if (auto* group = o.GetComponent<engine::CanvasGroup>()) group->alpha = alphaFrom + (alphaTo - alphaFrom) * p;
  };
}

GameObject& AnimatedObject(GameObject& parent, const std::string& name, const RectTransform& rect, double seconds,
                           engine::Animator::Clip clip) {
  GameObject& o = parent.AddChild(name);
  o.rect = rect;
  // PopClip fades through this group; without it the object would still scale, but not fade.
  o.AddComponent<engine::CanvasGroup>();
  o.AddComponent<engine::Animator>().AddClip("Play", seconds, std::move(clip));
  // Must name the clip added above, so that activating the object is enough to play it.
  o.AddComponent<PlayOnEnable>("Play");
  o.SetActive(false);
  return o;
}

// A ring for a right answer, a cross for a wrong one, popping up over the question card.
void BuildAnswerEffects(GameObject& root, SceneGameNumbrook& scene) {
  // Centred on the card: 400 + 460 / 2 = 630.
  const RectTransform over = RectTransform::Box({0.5f, 0}, {0, kCardTop + kCardHeight / 2}, {560, 560});
  GameObject& correct = AnimatedObject(root, "CorrectEffectObj", over, 0.25, PopClip(0.5f, 0.3f, 0.8f));
  MakeLabel(correct, "Ring", "\u25cb", RectTransform::Stretch(), 500, style::kGood).style.wrap = false;
  scene.m_correctEffectObj = &correct;
  // Starts at 1.6 and shrinks onto the card, where the ring grows from half size; both end at
  // alpha 0.8.
  GameObject& incorrect = AnimatedObject(root, "IncorrectEffectObj", over, 0.25, PopClip(1.6f, 0.3f, 0.8f));
  MakeBoldLabel(incorrect, "Cross", "\u00d7", RectTransform::Stretch(), 520, style::kBad);
  scene.m_incorrectEffectObj = &incorrect;
}

void BuildBanners(GameObject& root, SceneGameNumbrook& scene) {
  GameObject& start =
      MakePanel(root, "StartObj", RectTransform::Box({0.5f, 0.5f}, {0, 0}, {900, 200}), style::kPanel, style::kCorner);
  Localize(MakeBoldLabel(start, "Label", "READY?", RectTransform::Stretch(), style::kHeadingSize, style::kText),
           "GAME_READY");
  start.SetActive(false);
  scene.m_startObj = &start;

  // Centred in the gap between card and buttons: (400 + 460 + 1000) / 2 = 930. Its alpha ends at
  // 0, so the banner is invisible once the clip is over, though still active.
  GameObject& go =
      AnimatedObject(root, "EffectStartObj",
                     RectTransform::Box({0.5f, 0}, {0, (kCardTop + kCardHeight + kButtonsTop) / 2}, {1000, 220}), 1.0,
                     PopClip(2.2f, 1.0f, 0.0f));
  Localize(MakeBoldLabel(go, "Label", "START!", RectTransform::Stretch(), 200, style::kAccent), "GAME_START");
  scene.m_effectStartObj = &go;

  // Scales only x, from 0 to 1, so the band opens sideways at full height.
  GameObject& finish = AnimatedObject(root, "FinishObj", RectTransform::Box({0.5f, 0.5f}, {0, -180}, {1080, 260}), 0.4,
                                      [](GameObject& o, float p) {
                                        o.SetLocalScale({p, 1, 1});
                                      });
  // AnimatedObject makes a bare object with no background, unlike MakePanel, so the band's colour
  // needs its own Image.
  finish.AddComponent<engine::Image>().color = style::kAccent;
  finish.AddComponent<LocalPositionOffset>();
  Localize(MakeBoldLabel(finish, "Label", "FINISH!", RectTransform::Stretch(), 170, style::kBackground), "GAME_FINISH");
  scene.m_finishObj = &finish;

  GameObject& finishEffect = root.AddChild("EffectFinishObj");
  finishEffect.SetActive(false);
  scene.m_effectFinishObj = &finishEffect;
}

// Returns the overlay's resume control.
engine::Button& BuildPause(GameObject& root, SceneGameNumbrook& scene) {
  engine::Button& pause =
      MakeButton(root, "PauseButton", "", RectTransform::Box({0.5f, 0}, {0, kCardTop + kCardHeight + 80}, {150, 150}),
                 style::kPanel, style::kBodySize);
  // The subscription is owned by the button and ends with it. The resume control below calls the
  // same OnPauseButton, so it is the scene that has to tell pausing from resuming.
  pause.OnClick().Subscribe([&scene](const engine::Unit&) { scene.OnPauseButton(); }).AddTo(pause.Owned());
  scene.m_pauseButton.button = &pause;
  // Both marks fill the whole button, so only one of them may be shown at a time.
  scene.m_pauseButton.on =
      &MakeBoldLabel(pause.gameObject(), "On", "II", RectTransform::Stretch(), 72, style::kText).gameObject();
  scene.m_pauseButton.off =
      &MakeBoldLabel(pause.gameObject(), "Off", "\u25b6", RectTransform::Stretch(), 72, style::kText).gameObject();
  pause.gameObject().SetActive(false);

  GameObject& overlay = MakePanel(root, "PauseObj", RectTransform::Stretch(), Color::Rgb(8, 12, 28, 0.82f));
  Localize(MakeBoldLabel(overlay, "Title", "PAUSE", RectTransform::Box({0.5f, 0.38f}, {0, 0}, {900, 220}),
                         style::kTitleSize + 40, style::kText),
           "GAME_PAUSE");
  engine::Button& resume =
      MakeButton(overlay, "ResumeButton", "\u25b6  RESUME", RectTransform::Box({0.5f, 0.55f}, {0, 0}, {640, 180}),
                 style::kGoButton, style::kHeadingSize);
  Localize(LabelOf(resume), "GAME_RESUME");
  resume.OnClick().Subscribe([&scene](const engine::Unit&) { scene.OnPauseButton(); }).AddTo(resume.Owned());
  overlay.SetActive(false);
  scene.m_pauseObj = &overlay;
  return resume;
}

}  // namespace

// The order of calls matters in two places: BuildButtons comes before BuildPadBadges, which reads
// the scene's button fields, and BuildPause before the keyboard, which needs its resume control.
// The screen is returned inactive, so the caller has to show it, and the returned scene is a
// component of the new root.
SceneGameNumbrook& BuildQuiz(GameObject& screens) {
  GameObject& root = MakePanel(screens, "SceneGameNumbrook", RectTransform::Stretch(), style::kBackground);
  auto& scene = root.AddComponent<SceneGameNumbrook>();
  BuildHud(root, scene);
  BuildQuestion(root, scene);
  BuildButtons(root, scene);
  BuildHelpButton(root, RectTransform::Box({1, 1}, {-40, -(style::kBannerBand + 25)}, {110, 110}, {1, 1}));
  BuildAnswerEffects(root, scene);
  scene.m_resultView = &BuildResult(root);
  BuildBanners(root, scene);
  // BuildPause stores the resume control in no scene field, so it is handed over here;
  // QuizKeyboard presses it when P ends a pause.
  engine::Button& resume = BuildPause(root, scene);
  root.AddComponent<numbrook::QuizKeyboard>(scene).resumeButton = &resume;
  BuildPadBadges(scene, root.AddComponent<numbrook::QuizPad>(scene));
  root.SetActive(false);
  return scene;
}

}  // namespace numbrook
