/*
 * Builds the card game's whole screen in code and hands its objects to the two components that run
 * it. BuildCards registers the face pictures, adds the scene component, then calls one builder for
 * each part, and these store what they make in the scene or the board. Short-lived effects come
 * from Popping and start inactive, so that activating one plays it. Cards and further effects are
 * made through templates stored on the board.
 */
#include "cards/CardsLayout.h"

#include <string>

#include "cards/Card.h"
#include "cards/CardFaces.h"
#include "cards/SceneGame.h"
#include "cards/SceneGameBoard.h"
#include "engine/anim/Animator.h"
#include "engine/core/CanvasGroup.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/ui/HelpLayout.h"
#include "frame/ui/PlayOnEnable.h"
#include "frame/ui/Style.h"
#include "frame/ui/Widgets.h"
#include "results/ResultLayout.h"
#include "results/RoundResult.h"

namespace concent {

using game::BuildHelpButton;
using game::Localize;
using game::MakeBoldLabel;
using game::MakePanel;
using game::MakePause;
using game::PlayOnEnable;
namespace style = game::style;

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;

// The top 150 and bottom 150 pixels stay free for the banner ads.
constexpr float kHudTop = 170;
constexpr float kBoardSide = 1060;
constexpr Color kCardBase = Color::Rgb(250, 248, 240);

// Shown each time it is activated: grows from `from` times its size while fading out towards `alphaTo`.
GameObject& Popping(GameObject& parent, const std::string& name, const RectTransform& rect, double seconds, float from,
                    float alphaTo) {
  GameObject& o = parent.AddChild(name);
  o.rect = rect;
  o.AddComponent<engine::CanvasGroup>();
  // The clip copies `from` and `alphaTo`, as it runs long after this call has returned.
  o.AddComponent<engine::Animator>().AddClip("Play", seconds, [=](GameObject& target, float p) {
    // Fast first, slow at the end: halfway through, ease is 0.75, so a start of 0.4 has reached
    // 0.4 + 0.6 * 0.75 = 0.85.
    const float ease = 1 - (1 - p) * (1 - p);
    const float s = from + (1 - from) * ease;
    // x and y are worked out from z, which the clip leaves alone, so z keeps the object's base
    // scale. Taking x from its own last value would multiply the factor in again on each step.
    target.SetLocalScale({s * target.LocalScale().z, s * target.LocalScale().z, target.LocalScale().z});
    // Fades in a straight line: with an `alphaTo` of 0, alpha is 0.5 halfway; with 1 it stays
    // opaque.
    if (auto* group = target.GetComponent<engine::CanvasGroup>()) group->alpha = 1 + (alphaTo - 1) * p;
  });
  o.AddComponent<PlayOnEnable>("Play");
  o.SetActive(false);
  return o;
}

// The clock on the left and the score on the right of one bar, clear of the overlay's back button.
void BuildHud(GameObject& root, SceneGame& scene) {
  GameObject& bar = MakePanel(root, "Hud", RectTransform::Box({1, 0}, {-30, kHudTop}, {860, 190}, {1, 0}),
                              style::kPanel, style::kCorner);
  Localize(MakeBoldLabel(bar, "TimeLabel", "TIME", RectTransform::Box({0.25f, 0}, {0, 45}, {440, 60}),
                         style::kSmallSize, style::kMutedText),
           "GAME_TIME");
  // Centred at 215 and 645 of the bar's 860, the two number boxes run from 5 to 425 and from 435
  // to 855, so they do not overlap.
  scene.m_timeCount =
      &MakeBoldLabel(bar, "TimeCount", "", RectTransform::Box({0.25f, 0}, {0, 125}, {420, 100}), 72, Color::White());
  Localize(MakeBoldLabel(bar, "ScoreLabel", "SCORE", RectTransform::Box({0.75f, 0}, {0, 45}, {440, 60}),
                         style::kSmallSize, style::kAccent),
           "GAME_SCORE");
  scene.m_scoreCount =
      &MakeBoldLabel(bar, "ScoreCount", "", RectTransform::Box({0.75f, 0}, {0, 125}, {420, 100}), 72, Color::White());
}

// The insets make the frame: base and back stop 6 inside the card and the face 20, which leaves a
// rim of at least 14 of the base colour around the picture.
engine::Image& CardImage(GameObject& card, const std::string& name, float inset, Color color) {
  GameObject& o = card.AddChild(name);
  o.rect = RectTransform::Stretch(inset);
  auto& image = o.AddComponent<engine::Image>();
  image.color = color;
  image.shape = engine::Image::Shape::Rounded;
  image.cornerRadius = 18;
  // Clicks pass through to the card's own transparent image, whichever of these is showing.
  image.raycastTarget = false;
  return image;
}

// "Prefabs/card": a button with a base, a face picture, a back over the face, and a burst for a hit.
GameObject* MakeCardObject(GameObject& parent, const engine::PicturePtr& cardBack) {
  GameObject& o = parent.AddChild("Card");
  auto& hit = o.AddComponent<engine::Image>();
  hit.color = Color::Clear();
  auto& card = o.AddComponent<Card>();
  // Base, face and back are added from the lowest to the topmost, so turning a card up only takes
  // hiding its back.
  card.m_baseImage = &CardImage(o, "BaseImage", 6, kCardBase);
  engine::Image& face = CardImage(o, "FrontImage", 20, Color::White());
  face.preserveAspect = true;
  card.m_frontImage = &face;
  engine::Image& back = CardImage(o, "BackImage", 6, Color::White());
  back.sprite = cardBack;
  card.m_backImage = &back;
  // Card::Init finds the burst by this name; under another one the card would have no
  // correctEffect.
  GameObject& burst = o.AddChild("effect_correct");
  burst.rect = RectTransform::Stretch();
  burst.AddComponent<engine::ParticleSystem>().color = style::kAccent;
  auto& button = o.AddComponent<engine::Button>();
  button.firstFocus = true;  // the keyboard starts on the board (its first card), not on the controls around it
  // The handler refers to the card directly. Its subscription belongs to the button, which sits on
  // the same object as the card.
  button.OnClick().Subscribe([&card](const engine::Unit&) { card.OnClick(); }).AddTo(button.Owned());
  return &o;
}

// Grows from 0.4 of its size and fades out in half a second. The same function serves as the
// board's template and makes its first ready object.
GameObject* MakeCollectEffect(GameObject& parent) {
  GameObject& o = Popping(parent, "CollectEffect", RectTransform::Box({0.5f, 0.5f}, {0, 0}, {240, 240}), 0.5, 0.4f, 0);
  MakeBoldLabel(o, "Ring", "\u25cb", RectTransform::Stretch(), 230, style::kGood);
  GameObject& sparks = o.AddChild("Sparks");
  sparks.rect = RectTransform::Stretch();
  sparks.AddComponent<engine::ParticleSystem>().color = style::kAccent;
  return &o;
}

GameObject* MakeIncollectEffect(GameObject& parent) {
  // A start above 1 makes the cross shrink into place, from 330 to 220 units, the reverse of the
  // collect ring.
  GameObject& o =
      Popping(parent, "IncollectEffect", RectTransform::Box({0.5f, 0.5f}, {0, 0}, {220, 220}), 0.5, 1.5f, 0);
  MakeBoldLabel(o, "Cross", "\u00d7", RectTransform::Stretch(), 230, style::kBad);
  return &o;
}

// The chain label and its break sit between the score bar and the board; popping in at 1.6 times its size,
// the label still stays clear of the board's top row.
const RectTransform kChainBox = RectTransform::Box({0.5f, 0}, {0, 432}, {700, 100});

void BuildChain(GameObject& root, SceneGameBoard& board) {
  // The last argument of 1 keeps the label opaque once it has popped in; the break below ends at 0
  // and so fades away, at a fixed size since it starts at 1.
  GameObject& chain = Popping(root, "ChainAnim", kChainBox, 0.3, 1.6f, 1);
  board.m_chainText =
      &MakeBoldLabel(chain, "ChainText", "", RectTransform::Stretch(), style::kHeadingSize, style::kAccent);
  board.m_chainAnim = chain.GetComponent<engine::Animator>();
  GameObject& broken = Popping(root, "ChainMissEffectObj", kChainBox, 0.6, 1.0f, 0);
  Localize(MakeBoldLabel(broken, "Label", "CHAIN BREAK", RectTransform::Stretch(), style::kBodySize, style::kBad),
           "CARDS_CHAIN_BREAK");
  board.m_chainMissEffectObj = &broken;
}

// Low on the board, so the FINISH! banner of a one-match game leaves it in view.
void BuildBoardClear(GameObject& root, SceneGameBoard& board) {
  GameObject& effect =
      Popping(root, "BoardClearEffectObj", RectTransform::Box({0.5f, 0}, {0, 1420}, {860, 220}), 1.6, 0.6f, 0);
  // Added before the two texts so that it lies behind them; a radius of 110, half the height of
  // 220, rounds the ends fully.
  MakePanel(effect, "Pill", RectTransform::Stretch(), style::kBackground.WithAlpha(0.92f), 110);
  Localize(MakeBoldLabel(effect, "Label", "BOARD CLEAR!", RectTransform::Box({0.5f, 0}, {0, 70}, {820, 80}),
                         style::kBodySize, style::kText),
           "RESULT_BOARD_CLEAR");
  board.m_boardClearBonus =
      &MakeBoldLabel(effect, "BoardClearBonus", "", RectTransform::Box({0.5f, 0}, {0, 155}, {820, 90}),
                     style::kHeadingSize, style::kAccent);
  board.m_boardClearEffectObj = &effect;
}

SceneGameBoard& BuildBoard(GameObject& root) {
  GameObject& o = root.AddChild("SceneGameBoard");
  o.rect = RectTransform::Stretch();
  auto& board = o.AddComponent<SceneGameBoard>();
  const RectTransform area = RectTransform::Box({0.5f, 0}, {0, style::kCardBoardCentre}, {kBoardSide, kBoardSide});
  GameObject& grid = o.AddChild("BoardGrid");
  grid.rect = area;
  board.m_gridLayout = &grid.AddComponent<engine::GridLayoutGroup>();
  board.m_boardGrid = &grid;
  // The back is drawn once, here, and each card made by the template shares that picture.
  board.m_cardTemplate = [back = DrawCardBack()](GameObject& parent) { return MakeCardObject(parent, back); };
  // The effects share the grid's box, so a card's cell position places them over it.
  GameObject& effects = o.AddChild("Effects");
  effects.rect = area;
  // The board gets each effect in two forms: a function that makes more, and one object already in
  // place, renamed to tell it from those.
  board.m_collectEffectTemplate = MakeCollectEffect;
  board.m_incollectEffectTemplate = MakeIncollectEffect;
  board.m_collectEffectObj = MakeCollectEffect(effects);
  board.m_collectEffectObj->SetName("CollectEffectObj");
  board.m_incollectEffectObj = MakeIncollectEffect(effects);
  board.m_incollectEffectObj->SetName("IncollectEffectObj");
  BuildChain(o, board);
  BuildBoardClear(o, board);
  return board;
}

void BuildBanners(GameObject& root, SceneGame& scene) {
  GameObject& start =
      MakePanel(root, "StartObj", RectTransform::Box({0.5f, 0.5f}, {0, 0}, {900, 200}), style::kPanel, style::kCorner);
  Localize(MakeBoldLabel(start, "Label", "READY?", RectTransform::Stretch(), style::kHeadingSize, style::kText),
           "GAME_READY");
  scene.m_startObj = &start;
  // Starts at 2.2 times its size and ends fully transparent after one second, so it vanishes
  // without being hidden; it has to be hidden only to be played again.
  GameObject& go = Popping(root, "EffectStartObj", RectTransform::Box({0.5f, 0.5f}, {0, 0}, {1000, 240}), 1.0, 2.2f, 0);
  Localize(MakeBoldLabel(go, "Label", "START!", RectTransform::Stretch(), 200, style::kAccent), "GAME_START");
  scene.m_effectStartObj = &go;
  GameObject& finish = Popping(root, "FinishObj", RectTransform::Box({0.5f, 0.5f}, {0, 0}, {1080, 260}), 0.4, 0.2f, 1);
  finish.AddComponent<engine::Image>().color = style::kAccent;
  Localize(MakeBoldLabel(finish, "Label", "FINISH!", RectTransform::Stretch(), 170, style::kBackground), "GAME_FINISH");
  scene.m_finishObj = &finish;
  // Has no content; it gives the scene's reference an object to switch.
  GameObject& finishEffect = root.AddChild("EffectFinishObj");
  finishEffect.SetActive(false);
  scene.m_effectFinishObj = &finishEffect;
}

// The finished round's numbers where the board was, below the help button and the chain label; RETRY below
// them.
void BuildRoundEnd(GameObject& root, SceneGame& scene) {
  // The rows are matched by position with the seven strings SceneGame::ShowResult passes, so a row
  // added or moved here needs the same change there.
  scene.m_result = &concent::BuildRoundResult(root,
                                              {.name = "CardsResult",
                                               .titleKey = "GAME_FINISH",
                                               .top = 530,
                                               .retry = RectTransform::Box({0.5f, 0}, {0, 1385}, {800, 150})},
                                              {{"ResultScore", "RESULT_TOTAL"},
                                               {"ResultPairs", "RESULT_PAIRS"},
                                               {"ResultMaxChain", "RESULT_MAX_CHAIN"},
                                               {"ResultMisses", "RESULT_MISSES"},
                                               {"ResultChainBonus", "RESULT_CHAIN"},
                                               {"ResultPanelBonus", "RESULT_PANEL"},
                                               {"ResultTime", "RESULT_TIME"}});
}

void BuildPause(GameObject& root, SceneGame& scene) {
  scene.m_pauseObj = &MakePause(root, {-110, 440}, scene.m_pauseButton, [&scene] { scene.OnPauseButton(); });
}

}  // namespace

SceneGame& BuildCards(GameObject& screens) {
  // Comes first because Card::Init loads its face by path from these resources.
  RegisterCardFaces(screens.world().engine().resources());
  GameObject& root = MakePanel(screens, "SceneGame", RectTransform::Stretch(), style::kBackground);
  auto& scene = root.AddComponent<SceneGame>();
  BuildHud(root, scene);
  BuildHelpButton(root, RectTransform::Box({0, 0}, {40, 450}, {120, 120}, {0, 0.5f}));
  scene.m_board = &BuildBoard(root);
  BuildBanners(root, scene);
  BuildRoundEnd(root, scene);
  BuildPause(root, scene);
  root.SetActive(false);
  return scene;
}

}  // namespace concent
