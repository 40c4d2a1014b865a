/*
 * Builds the puzzle's screen and its cards on the mode-select screen out of game objects, and
 * hands the parts to the components that drive them. BuildPuzzle registers the painters, then adds
 * the counters, the board, the controls and the result in turn. The board has to come before the
 * controls, because the undo button is passed to the puzzle through scene.m_puzzle. Positions are
 * measured from the top edge and built up from the constants below.
 */
#include "puzzle/PuzzleLayout.h"

#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "frame/ui/HelpLayout.h"
#include "frame/ui/Style.h"
#include "frame/ui/Widgets.h"
#include "puzzle/PazzlePiece.h"
#include "puzzle/PuzzleChoice.h"
#include "puzzle/PuzzleFaces.h"
#include "puzzle/PuzzleSetup.h"
#include "puzzle/QuestionViewControllerSlidePazzle.h"
#include "puzzle/SceneGamePuzzle.h"
#include "results/ResultLayout.h"
#include "results/RoundResult.h"

namespace slide {

using game::BuildHelpButton;
using game::LabelOf;
using game::Localize;
using game::MakeButton;
using game::MakeLabel;
using game::MakePanel;
namespace style = game::style;

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;

constexpr float kBoard = 960;
constexpr float kBoardTop = 470;
// Divides evenly by 3, 4 and 5, so a piece's part of the picture is a whole 240, 180 or 144 pixels
// wide.
constexpr float kPictureSize = 720;
constexpr float kGapBetweenPieces = 6;
constexpr float kCounterWidth = 300;
// 470 + 960 + 200 = 1630, which leaves room for the hint line that starts at 1500.
constexpr float kControlsY = kBoardTop + kBoard + 200;
constexpr float kControlWidth = 360;

// A piece: the picture part inset a little so the grid shows, anchored at the board's top-left corner.
GameObject* MakePiece(GameObject& parent) {
  GameObject& o = parent.AddChild("PazzlePiece");
  // The size stays zero here; CreatePiece sets it once the cell size is known, and Init then sets
  // the position.
  o.rect = RectTransform::Box({0, 0}, {0, 0}, {0, 0}, {0, 0});
  GameObject& face = o.AddChild("Img");
  // Half the gap on each side, so two neighbours together leave the full 6 between their pictures.
  face.rect = RectTransform::Stretch(kGapBetweenPieces / 2);
  auto& img = face.AddComponent<engine::RawImage>();
  auto& btn = o.AddComponent<engine::Button>();
  // The button sits on the piece and the picture on its child, so the button has to be told which
  // graphic is its own.
  btn.targetGraphic = &img;
  o.AddComponent<slide::PazzlePiece>(&img, &btn);
  return &o;
}

// A box with a caption above its number.
engine::Text& MakeCounter(GameObject& root, const std::string& name, const std::string& countName,
                          const std::string& captionKey, float x) {
  GameObject& box = MakePanel(root, name, RectTransform::Box({0.5f, 0}, {x, 290}, {kCounterWidth, 160}, {0.5f, 0}),
                              style::kPanel, style::kCorner);
  Localize(MakeLabel(box, "Caption", "", RectTransform::Box({0.5f, 0}, {0, 32}, {kCounterWidth, 50}), style::kSmallSize,
                     style::kMutedText),
           captionKey);
  // The number's text is returned, not the box, because the scene writes the count into it.
  return MakeLabel(box, countName, "0", RectTransform::Box({0.5f, 0}, {0, 105}, {kCounterWidth, 90}),
                   style::kHeadingSize, style::kAccent);
}

void BuildHud(GameObject& root, slide::SceneGamePuzzle& scene) {
  Localize(MakeLabel(root, "Title", "SLIDE PUZZLE", RectTransform::Box({0.5f, 0}, {0, 230}, {1000, 120}),
                     style::kHeadingSize, style::kText),
           "PUZZLE_TITLE")
      .style.bold = true;
  // Half a box plus half a gap to either side of the centre keeps the two boxes exactly one gap
  // apart.
  const float offset = (kCounterWidth + style::kGap) / 2;
  scene.m_moveCount = &MakeCounter(root, "MovesBox", "MoveCount", "PUZZLE_MOVES", -offset);
  scene.m_timeCount = &MakeCounter(root, "TimeBox", "TimeCount", "GAME_TIME", offset);
}

slide::QuestionViewControllerSlidePazzle& BuildBoard(GameObject& root, slide::SceneGamePuzzle& scene) {
  // Init divides this frame's sizeDelta into cells, so the frame needs a fixed size here and not a
  // stretched one.
  GameObject& frame =
      MakePanel(root, "QuestionViewArea", RectTransform::Box({0.5f, 0}, {0, kBoardTop}, {kBoard, kBoard}, {0.5f, 0}),
                style::kPanel, style::kCorner / 2);
  // The pieces get a parent of their own because End destroys all its children; the peek picture
  // has to stay outside it to outlive a board.
  GameObject& hit = frame.AddChild("HitObjArea");
  hit.rect = RectTransform::Stretch();
  // Over the pieces while the peek is held: the whole picture, with the gap filled.
  GameObject& peek = frame.AddChild("PeekPicture");
  peek.rect = RectTransform::Stretch(kGapBetweenPieces / 2);
  scene.m_peek = &peek.AddComponent<engine::RawImage>();
  peek.SetActive(false);
  auto& puzzle = frame.AddComponent<slide::QuestionViewControllerSlidePazzle>();
  puzzle.m_questionViewArea = &frame;
  puzzle.m_hitObjArea = &hit;
  // Called once per cell from CreatePiece, which looks for the PazzlePiece component on the object
  // it returns.
  puzzle.m_panelPrefab = MakePiece;

  // Shown once the board is shuffled and ready for play.
  GameObject& start = Localize(MakeLabel(root, "GameStartEffect", "SLIDE A PIECE INTO THE GAP",
                                         RectTransform::Box({0.5f, 0}, {0, kBoardTop + kBoard + 70}, {1000, 80}),
                                         style::kSmallSize, style::kMutedText),
                               "PUZZLE_HINT")
                          .gameObject();
  start.SetActive(false);
  // DoStartSequence shows it after the shuffle and End hides it again.
  puzzle.m_gameStartEffect = &start;
  return puzzle;
}

// Undo and peek under the board, after the help button in the focus order.
void BuildPlayControls(GameObject& root, slide::SceneGamePuzzle& scene) {
  // Both buttons share one parent, which the scene receives as m_playControls.
  GameObject& controls = root.AddChild("PlayControls");
  controls.rect = RectTransform::Stretch();
  const float offset = (kControlWidth + style::kGap) / 2;
  engine::Button& undo =
      MakeButton(controls, "UndoButton", "", RectTransform::Box({0.5f, 0}, {-offset, kControlsY}, {kControlWidth, 120}),
                 style::kButton, style::kBodySize);
  Localize(LabelOf(undo), "PUZZLE_UNDO");
  engine::Button& peek =
      MakeButton(controls, "PeekButton", "", RectTransform::Box({0.5f, 0}, {offset, kControlsY}, {kControlWidth, 120}),
                 style::kButton, style::kBodySize);
  Localize(LabelOf(peek), "PUZZLE_PEEK");
  scene.m_playControls = &controls;
  scene.m_peekButton = &peek;
  // The puzzle subscribes to this button in its Start, so it has to be set before then; without a
  // puzzle the button stays unconnected.
  if (auto* puzzle = scene.m_puzzle.Get()) puzzle->m_undoButton = &undo;
}

// The numbers over the title and the move count, so the finished picture stays in view; RETRY below it.
void BuildClear(GameObject& root, slide::SceneGamePuzzle& scene) {
  // RETRY starts at 470 + 960 + 70 = 1500, the same height as the hint line. The two columns match
  // the two numbers listed last.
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

GameObject& BuildPuzzleSetup(GameObject& screen, float top, float step, float height) {
  GameObject& root = screen.AddChild("PuzzleSetup");
  root.rect = RectTransform::Stretch();
  auto& setup = root.AddComponent<PuzzleSetup>();
  std::vector<std::string> sides;
  // The tabs run upward from the standard side without a gap, because PuzzleSetup works out the
  // side as 3 plus the tab's number: tab 2 is side 5.
  for (int side = PuzzleChoice::kStandardSide; side <= PuzzleChoice::kLargestSide; ++side)
    sides.push_back("PUZZLE_SIZE_" + std::to_string(side));
  game::MakeChoiceCard(root, "PuzzleSide", "PUZZLE_SIZE_TITLE", sides, top, height, setup.m_side);
  // The order of the keys gives the tab numbers, and PuzzleSetup uses a tab's number directly as
  // the face.
  const auto faces = PuzzleFaces::LabelKeys();
  game::MakeChoiceCard(root, "PuzzleFace", "PUZZLE_FACE_TITLE", {faces.begin(), faces.end()}, top + step, height,
                       setup.m_face);
  return root;
}

slide::SceneGamePuzzle& BuildPuzzle(GameObject& screens) {
  // The painters have to be known before a board asks the resources for its picture in SetUpBoard.
  PuzzleFaces::Register(screens.world().engine().resources(), static_cast<int>(kPictureSize));
  GameObject& root = MakePanel(screens, "SceneGamePuzzle", RectTransform::Stretch(), style::kBackground);
  auto& scene = root.AddComponent<slide::SceneGamePuzzle>();
  BuildHud(root, scene);
  BuildHelpButton(root, RectTransform::Box({1, 0}, {-40, 300}, {130, 130}, {1, 0}));
  // Stored before BuildPlayControls runs, which reads it to connect the undo button.
  scene.m_puzzle = &BuildBoard(root, scene);
  BuildPlayControls(root, scene);
  BuildClear(root, scene);
  root.SetActive(false);
  return scene;
}

}  // namespace slide
