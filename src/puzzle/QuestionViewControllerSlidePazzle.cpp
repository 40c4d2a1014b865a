/*
 * Runs a slide-puzzle board from its set-up to the clear. Start leads through StartUp and
 * SetUpBoard to Init, which cuts the picture into a grid of pieces and takes one away;
 * DoStartSequence then shuffles and lets the player in. Taps, arrows and undo all end in
 * StartSlide, which allows one slide at a time. The cells in m_panelMetrics are the shared state:
 * they change only when a piece has landed, and a piece is home when its Index equals its cell's.
 */
#include "puzzle/QuestionViewControllerSlidePazzle.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "library/Tween.h"
#include "puzzle/PuzzleChoice.h"
#include "puzzle/PuzzleFaces.h"
#include "sound/GameSound.h"

namespace slide {

namespace {

using engine::SetShown;

constexpr double kStartEffectDelay = 0.5;
constexpr double kClearWait = 0.5;

}  // namespace

void QuestionViewControllerSlidePazzle::Start() {
  m_rectTransform = &gameObject();
  engine().input().KeyPressed().Subscribe([this](const engine::Key& key) { OnKey(key); }).AddTo(Owned());
  engine().input().ClaimArrows(*this);
  if (auto* undo = m_undoButton.Get())
    undo->OnClickAsObservable().Subscribe([this](const engine::Unit&) { PlayerUndo(); }).AddTo(Owned());
  StartRoutine(StartUp());
}

// An arrow slides the piece on that side of the gap into it, as a tap on that piece would; U takes a slide back.
void QuestionViewControllerSlidePazzle::OnKey(engine::Key key) {
  // Needs no check of touch or clear here, since Undo makes both itself.
  if (key == engine::Key::U && IsActiveAndEnabled()) PlayerUndo();
  const int dx = key == engine::Key::Left ? -1 : key == engine::Key::Right ? 1 : 0;
  // Rows count up from the bottom of the screen: the row above the gap is the next one up.
  const int dy = key == engine::Key::Up ? 1 : key == engine::Key::Down ? -1 : 0;
  if ((dx == 0 && dy == 0) || !IsActiveAndEnabled() || !IsEnableTouch || IsCleared) return;
  for (auto& cell : m_panelMetrics) {
    // Skips to the gap, the one cell without a piece. The search ends there whether or not a piece
    // lies on the asked side, so an arrow pointing off the board does nothing.
    if (cell.piece.Get()) continue;
    PanelInfo* beside = GetPanel(static_cast<int>(cell.cellPos.x) + dx, static_cast<int>(cell.cellPos.y) + dy);
    PazzlePiece* piece = beside ? beside->piece.Get() : nullptr;
    if (piece && MovePiece(*piece, true, {})) game::GameSound::PlaySelect();
    return;
  }
}

engine::Routine QuestionViewControllerSlidePazzle::StartUp() {
  co_await Begin();
  co_await SetUpBoard();
}

engine::Routine QuestionViewControllerSlidePazzle::SetUpBoard() {
  // The side is read before Init, which sizes the grid by it, and the same choice picks the
  // picture, so the two always match.
  const PuzzleChoice choice = PuzzleChoice::OfRun();
  m_side = choice.side;
  QuestionAsset asset(1, 1, PuzzleFaces::Path(choice.face, choice.side));
  co_await asset.Load(engine().resources());
  co_await Init(asset);
  StartRoutine(DoStartSequence());
}

engine::Routine QuestionViewControllerSlidePazzle::Begin() { co_await engine::NextFrame(); }

engine::Routine QuestionViewControllerSlidePazzle::Init(QuestionAsset& assets) {
  m_divNumX = static_cast<float>(m_side);
  m_divNumY = static_cast<float>(m_side);
  IsCleared = false;
  // Stays off until DoStartSequence has finished the shuffle.
  IsEnableTouch = false;
  StopRoutine(m_slide);  // a slide of an earlier board would write into these cells
  m_sliding = false;
  m_moveCount = 0;
  m_undo.clear();
  m_panelMetrics.assign(static_cast<size_t>(Columns() * Rows()), PanelInfo{});
  for (int x = 0; x < Columns(); ++x)
    for (int y = 0; y < Rows(); ++y)
      m_panelMetrics[static_cast<size_t>(ToPanelIndex(x, y))] = PanelInfo(ToPanelIndex(x, y), x, y);

  auto* view = m_questionViewArea.Get();
  auto* hitArea = m_hitObjArea.Get();
  if (!view || !hitArea) {
    engine::Log::Error("slide puzzle: the board area is not set");
    co_return;
  }
  const float viewW = view->rect.sizeDelta.x;
  const float viewH = view->rect.sizeDelta.y;
  if (!m_panelPrefab && !LoadPieceTemplate()) co_return;
  const engine::PicturePtr& image = assets.QuestionImage;
  m_picture = image;
  if (!image) {
    engine::Log::Error("slide puzzle: no question image");
    co_return;
  }
  // On a 3 x 3 board 960 wide, a cell is 320 and its part of the picture is 1/3 of each edge. For
  // the top row, y = 2, the position is 640 - 640 = 0 and the picture part starts at 1 - 3/3 = 0;
  // for the bottom row they are 640 and 2/3.
  const float w = viewW / m_divNumX, h = viewH / m_divNumY;
  const float uw = (static_cast<float>(image->Width()) / m_divNumX) / static_cast<float>(image->Width());
  const float uh = (static_cast<float>(image->Height()) / m_divNumY) / static_cast<float>(image->Height());
  for (int x = 0; x < Columns(); ++x) {
    for (int y = 0; y < Rows(); ++y) {
      PazzlePiece* piece = CreatePiece(*hitArea, w, h);
      if (!piece) co_return;
      // Rows count up from the bottom and the canvas's y runs down: the top row sits at 0, the bottom row at
      // viewH - h below it.
      piece->Trn().rect.anchoredPosition = {w * static_cast<float>(x), (viewH - h) - h * static_cast<float>(y)};
      piece->Img()->texture = image;
      // The picture's rows run top first, so the cell counted from the bottom is flipped here.
      piece->Img()->uvRect = {uw * static_cast<float>(x), 1 - uh * static_cast<float>(y + 1), uw, uh};
      // The cell keeps this position for good, while the piece moves on; later slides aim at it.
      // The piece's Index is likewise its home and does not change when it slides.
      PanelInfo& cell = *GetPanel(x, y);
      cell.piece = piece;
      cell.pos = piece->Trn().rect.anchoredPosition;
      piece->Index = cell.Index;
      // Named after its home cell so automation and tests can point at a piece.
      piece->Trn().SetName("PazzlePiece" + std::to_string(cell.Index));
    }
  }
  // Taken off only after every cell is filled, so that any of them can become the gap.
  TakeOffOnePiece();
  co_await engine::NextFrame();
}

bool QuestionViewControllerSlidePazzle::LoadPieceTemplate() {
  // Pieces are built by code; there is no template file to fall back on, so a board without one stays empty.
  engine::Log::Error(std::string("slide puzzle: no piece template ") + kPiecePath);
  return false;
}

// Empties a random cell to make the gap. The piece is kept in removedPiece, hidden and moved out
// of the hit area, until ClearSequence puts it back.
void QuestionViewControllerSlidePazzle::TakeOffOnePiece() {
  PanelInfo& cell =
      m_panelMetrics[static_cast<size_t>(engine().random().Range(0, static_cast<int>(m_panelMetrics.size())))];
  removedPiece = cell.piece;
  cell.piece = nullptr;
  if (auto* piece = removedPiece.Get()) {
    piece->Trn().SetParent(gameObject());
    piece->Trn().SetActive(false);
  }
}

PazzlePiece* QuestionViewControllerSlidePazzle::CreatePiece(engine::GameObject& parent, float w, float h) {
  engine::GameObject* copy = m_panelPrefab ? m_panelPrefab(parent) : nullptr;
  PazzlePiece* piece = copy ? copy->GetComponent<PazzlePiece>() : nullptr;
  if (!piece || !piece->Img() || !piece->Btn()) {
    engine::Log::Error("slide puzzle: the piece template did not make a piece");
    // A copy that lacks one of the parts is destroyed, so that no half-made piece stays on the
    // board.
    if (copy) copy->Destroy();
    return nullptr;
  }
  copy->SetLocalScale({1, 1, 1});
  copy->rect.sizeDelta = {w, h};
  // The filter is asked at each tap, not when the piece is made, so taps are ignored during the
  // shuffle and after the clear. The subscription is tied to the piece it captures.
  piece->Btn()
      ->OnClickAsObservable()
      .Where([this](const engine::Unit&) { return IsEnableTouch && !IsCleared; })
      .Subscribe([this, piece](const engine::Unit&) {
        if (MovePiece(*piece, true, {})) game::GameSound::PlaySelect();
      })
      .AddTo(piece->Owned());
  return piece;
}

// Returns false when the piece is not beside the gap or another slide is running. With isPlaying
// the move is animated and counted; without it, as in the shuffle, the piece jumps at once, with
// no count, undo entry or clear check.
bool QuestionViewControllerSlidePazzle::MovePiece(PazzlePiece& obj, bool isPlaying, std::function<void()> onMoveEnd) {
  PanelInfo* current = FindPanel(obj);
  if (!current) return false;
  PanelInfo* next = FindEmpty(obj);
  if (!next || m_sliding) return false;
  if (isPlaying) return StartSlide(obj, SlideKind::PLAYER, std::move(onMoveEnd));
  Place(obj, *current, *next);
  if (onMoveEnd) onMoveEnd();
  return true;
}

// m_undo holds the home index of each piece the player slid, newest last. The entry is removed
// only when the piece has landed back, in Slide.
bool QuestionViewControllerSlidePazzle::Undo() {
  if (!IsEnableTouch || IsCleared || m_sliding || m_undo.empty()) return false;
  for (auto& cell : m_panelMetrics)
    if (auto* piece = cell.piece.Get(); piece && piece->Index == m_undo.back())
      return StartSlide(*piece, SlideKind::UNDO, {});
  return false;
}

void QuestionViewControllerSlidePazzle::PlayerUndo() {
  if (Undo()) game::GameSound::PlaySelect();
}

// The slid piece's only empty neighbour is the cell it came from, so sliding it again takes the slide back.
bool QuestionViewControllerSlidePazzle::StartSlide(PazzlePiece& obj, SlideKind kind, std::function<void()> onMoveEnd) {
  PanelInfo* current = FindPanel(obj);
  PanelInfo* next = FindEmpty(obj);
  // Checked here too, because Undo comes without going through MovePiece.
  if (!current || !next || m_sliding) return false;
  // Blocks every other move until Slide ends or is stopped; whoever stops m_slide has to reset
  // this flag as well.
  m_sliding = true;
  m_slide = StartRoutine(Slide(obj, *current, *next, kind, std::move(onMoveEnd)));
  return true;
}

engine::Routine QuestionViewControllerSlidePazzle::Slide(PazzlePiece& obj, PanelInfo& current, PanelInfo& next,
                                                         SlideKind kind, std::function<void()> onMoveEnd) {
  // The piece may be destroyed while the tween runs, so it is watched through a Ref and tested
  // before obj is used again. The two cells are references into m_panelMetrics, which must not be
  // rebuilt during a slide.
  engine::Ref<PazzlePiece> piece = &obj;
  const engine::Vec2 from = obj.Trn().rect.anchoredPosition;
  // Named before the co_await: GCC 12 destroys a temporary lambda with owning captures there twice.
  auto follow = [piece](engine::Vec3 v) {
    if (auto* p = piece.Get()) p->Trn().rect.anchoredPosition = {v.x, v.y};
  };
  co_await gamelib::Tween::TweenVector(engine().time(), {from.x, from.y, 0}, {next.pos.x, next.pos.y, 0}, kSlideSeconds,
                                       follow);
  // Cleared before the piece is tested, so that a piece gone meanwhile does not leave the board
  // locked.
  m_sliding = false;
  if (!piece) co_return;
  Place(obj, current, next);
  if (kind == SlideKind::UNDO) {
    // Back where it was before: no clear is checked, as the board was not cleared then either.
    --m_moveCount;
    m_undo.pop_back();
    co_return;
  }
  ++m_moveCount;
  // The count and the undo entry go together: three slides and one undo leave a count of 2 and two
  // entries.
  m_undo.push_back(obj.Index);
  CheckClear();
  if (onMoveEnd) onMoveEnd();
}

void QuestionViewControllerSlidePazzle::Place(PazzlePiece& piece, PanelInfo& from, PanelInfo& to) {
  from.piece = nullptr;
  to.piece = &piece;
  piece.Trn().rect.anchoredPosition = to.pos;
}

// Compares home indexes, which are unique on a board. Gives null for a piece that is in no cell,
// such as the removed one.
PanelInfo* QuestionViewControllerSlidePazzle::FindPanel(const PazzlePiece& obj) {
  for (auto& cell : m_panelMetrics)
    if (auto* p = cell.piece.Get(); p && p->Index == obj.Index) return &cell;
  return nullptr;
}

// Looks left, right, down and up but not diagonally, which is the rule for a legal slide. With a
// single gap at most one neighbour can match; null means the piece cannot move.
PanelInfo* QuestionViewControllerSlidePazzle::FindEmpty(const PazzlePiece& obj) {
  PanelInfo* cell = FindPanel(obj);
  if (!cell) return nullptr;
  const int x = static_cast<int>(cell->cellPos.x), y = static_cast<int>(cell->cellPos.y);
  for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
    if (PanelInfo* next = GetPanel(x + dx, y + dy); next && !next->piece) return next;
  return nullptr;
}

PanelInfo* QuestionViewControllerSlidePazzle::GetPanel(int x, int y) {
  // FindEmpty and OnKey ask for neighbours past the edge and count on null for them.
  if (x < 0 || x >= Columns() || y < 0 || y >= Rows()) return nullptr;
  const size_t index = static_cast<size_t>(ToPanelIndex(x, y));
  return index < m_panelMetrics.size() ? &m_panelMetrics[index] : nullptr;
}

engine::Vec2 QuestionViewControllerSlidePazzle::ToPanelCellPos(int index) const {
  // With three columns, index 5 gives column 2, row 1.
  return {static_cast<float>(index % Columns()), static_cast<float>(index / Columns())};
}

// Shuffles by legal slides from the finished board, so the result can always be solved. A running
// slide is waited for first, because MovePiece refuses during one and the loop below would spin
// without giving up the frame.
engine::Routine QuestionViewControllerSlidePazzle::DoStartSequence() {
  while (m_sliding) co_await engine::NextFrame();
  // The number of slides grows with the board: a draw of 0 gives 9 * 4 = 36 on a 3 x 3 board and
  // 25 * 4 = 100 on a 5 x 5 one.
  int moves = Columns() * Rows() * (4 + engine().random().Range(0, 3));
  const int cells = static_cast<int>(m_panelMetrics.size());
  while (moves >= 1 && cells > 0) {
    PazzlePiece* piece = nullptr;
    while (!piece) {
      // Draws again for the gap itself and for pieces not beside it. With the gap in a corner,
      // only two cells will do.
      piece = m_panelMetrics[static_cast<size_t>(engine().random().Range(0, cells))].piece.Get();
      if (piece && !FindEmpty(*piece)) piece = nullptr;
    }
    if (MovePiece(*piece, false, {})) --moves;
  }
  // Play opens before the hint appears, so a quick player need not wait for it.
  IsEnableTouch = true;
  co_await engine::Seconds(kStartEffectDelay);
  SetShown(m_gameStartEffect, true);
}

void QuestionViewControllerSlidePazzle::CheckClear() {
  if (IsCleared) return;
  // The gap is skipped: once all the other pieces are home, the cell left over is the removed
  // piece's own.
  for (auto& cell : m_panelMetrics)
    if (auto* p = cell.piece.Get(); p && p->Index != cell.Index) return;
  // Set before the sequence starts, so taps, arrows and undo are refused from here on.
  IsCleared = true;
  StartRoutine(ClearSequence());
}

// Puts the removed piece into the gap, which completes the picture. It goes back under the hit
// area, where cell positions are measured.
engine::Routine QuestionViewControllerSlidePazzle::ClearSequence() {
  auto* piece = removedPiece.Get();
  auto* hitArea = m_hitObjArea.Get();
  if (piece && hitArea) {
    for (auto& cell : m_panelMetrics) {
      if (cell.piece) continue;
      piece->Trn().SetParent(*hitArea);
      piece->Trn().SetActive(true);
      piece->Trn().SetLocalScale({1, 1, 1});
      piece->Trn().rect.anchoredPosition = cell.pos;
      break;
    }
  }
  co_await engine::Seconds(kClearWait);
}

// Takes the board down so that another can be built; input is closed first. The last wait gives
// the engine a frame after the pieces are destroyed.
engine::Routine QuestionViewControllerSlidePazzle::End() {
  IsEnableTouch = false;
  SetShown(m_gameStartEffect, false);
  // A slide still running would write into the cells of the board that replaces this one.
  StopRoutine(m_slide);
  m_sliding = false;
  m_undo.clear();
  if (auto* hitArea = m_hitObjArea.Get())
    for (auto& child : hitArea->Children()) child->Destroy();
  // Without a clear this piece is still outside the hit area, where the loop above does not reach
  // it.
  if (auto* piece = removedPiece.Get()) piece->Trn().Destroy();
  m_hitAreaRects.clear();
  co_await engine::NextFrame();
}

void QuestionViewControllerSlidePazzle::UpdateHitAreaVisible(bool DispHitArea) {
  auto* hitArea = m_hitObjArea.Get();
  if (!hitArea) return;
  // Touches only direct children that carry an Image: half opaque when shown, fully transparent
  // when not.
  for (auto& child : hitArea->Children())
    if (auto* image = child->GetComponent<engine::Image>()) image->color.a = DispHitArea ? 0.5f : 0.0f;
}

}  // namespace slide
