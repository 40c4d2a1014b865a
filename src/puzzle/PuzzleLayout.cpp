#include "puzzle/PuzzleLayout.h"

#include "engine/resources/Resources.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "frame/ui/HelpLayout.h"
#include "frame/ui/Style.h"
#include "frame/ui/Widgets.h"
#include "puzzle/PazzlePiece.h"
#include "puzzle/PuzzlePicture.h"
#include "puzzle/QuestionAsset.h"
#include "puzzle/QuestionViewControllerSlidePazzle.h"
#include "puzzle/SceneGamePuzzle.h"
#include "results/ResultLayout.h"
#include "results/RoundResult.h"

namespace slide {

using game::BuildHelpButton;
using game::Localize;
using game::MakeLabel;
using game::MakePanel;
namespace style = game::style;

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;

constexpr float kBoard = 960;
constexpr float kBoardTop = 470;
constexpr float kPictureSize = 720;
constexpr float kGapBetweenPieces = 6;

// A piece: the picture part inset a little so the grid shows, anchored at the board's top-left corner.
GameObject* MakePiece(GameObject& parent) {
  GameObject& o = parent.AddChild("PazzlePiece");
  o.rect = RectTransform::Box({0, 0}, {0, 0}, {0, 0}, {0, 0});
  GameObject& face = o.AddChild("Img");
  face.rect = RectTransform::Stretch(kGapBetweenPieces / 2);
  auto& img = face.AddComponent<engine::RawImage>();
  auto& btn = o.AddComponent<engine::Button>();
  btn.targetGraphic = &img;
  o.AddComponent<slide::PazzlePiece>(&img, &btn);
  return &o;
}

void BuildHud(GameObject& root, slide::SceneGamePuzzle& scene) {
  Localize(MakeLabel(root, "Title", "SLIDE PUZZLE", RectTransform::Box({0.5f, 0}, {0, 230}, {1000, 120}),
                     style::kHeadingSize, style::kText),
           "PUZZLE_TITLE")
      .style.bold = true;
  GameObject& box = MakePanel(root, "MovesBox", RectTransform::Box({0.5f, 0}, {0, 300}, {420, 130}, {0.5f, 0}),
                              style::kPanel, style::kCorner);
  Localize(MakeLabel(box, "MovesCaption", "MOVES", RectTransform::Box({0, 0.5f}, {120, 0}, {200, 80}),
                     style::kSmallSize, style::kMutedText),
           "PUZZLE_MOVES");
  scene.m_moveCount = &MakeLabel(box, "MoveCount", "0", RectTransform::Box({1, 0.5f}, {-110, 0}, {200, 110}),
                                 style::kHeadingSize, style::kAccent);
}

slide::QuestionViewControllerSlidePazzle& BuildBoard(GameObject& root) {
  GameObject& frame =
      MakePanel(root, "QuestionViewArea", RectTransform::Box({0.5f, 0}, {0, kBoardTop}, {kBoard, kBoard}, {0.5f, 0}),
                style::kPanel, style::kCorner / 2);
  GameObject& hit = frame.AddChild("HitObjArea");
  hit.rect = RectTransform::Stretch();
  auto& puzzle = frame.AddComponent<slide::QuestionViewControllerSlidePazzle>();
  puzzle.m_questionViewArea = &frame;
  puzzle.m_hitObjArea = &hit;
  puzzle.m_panelPrefab = MakePiece;

  // Shown once the board is shuffled and ready for play.
  GameObject& start = Localize(MakeLabel(root, "GameStartEffect", "SLIDE A PIECE INTO THE GAP",
                                         RectTransform::Box({0.5f, 0}, {0, kBoardTop + kBoard + 70}, {1000, 80}),
                                         style::kSmallSize, style::kMutedText),
                               "PUZZLE_HINT")
                          .gameObject();
  start.SetActive(false);
  puzzle.m_gameStartEffect = &start;
  return puzzle;
}

// The numbers over the title and the move count, so the finished picture stays in view; RETRY below it.
void BuildClear(GameObject& root, slide::SceneGamePuzzle& scene) {
  scene.m_result =
      &concent::BuildRoundResult(root,
                                 {.name = "ClearObj",
                                  .titleKey = "PUZZLE_CLEAR",
                                  .top = 158,
                                  .retry = RectTransform::Box({0.5f, 0}, {0, kBoardTop + kBoard + 70}, {420, 110}),
                                  .columns = 2},
                                 {{"ResultMoves", "PUZZLE_MOVES"}, {"ResultTime", "GAME_TIME"}});
}

}  // namespace

slide::SceneGamePuzzle& BuildPuzzle(GameObject& screens) {
  screens.world().engine().resources().Register(slide::QuestionAsset::kImagePath,
                                                PaintPuzzlePicture(static_cast<int>(kPictureSize)));
  GameObject& root = MakePanel(screens, "SceneGamePuzzle", RectTransform::Stretch(), style::kBackground);
  auto& scene = root.AddComponent<slide::SceneGamePuzzle>();
  BuildHud(root, scene);
  BuildHelpButton(root, RectTransform::Box({1, 0}, {-40, 300}, {130, 130}, {1, 0}));
  scene.m_puzzle = &BuildBoard(root);
  BuildClear(root, scene);
  root.SetActive(false);
  return scene;
}

}  // namespace slide
