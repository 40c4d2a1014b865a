#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/RectF.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "library/ObjectTemplate.h"
#include "puzzle/PanelInfo.h"
#include "puzzle/QuestionAsset.h"

namespace engine {
class Button;
class GameObject;
enum class Key;
}  // namespace engine

namespace slide {

// The slide puzzle board: a picture cut into cells (3 x 3, or the bigger side the player picked), one piece taken
// off, the rest shuffled by legal slides. Tapping a piece next to the empty cell slides it there; when all are
// home the missing piece comes back. The player's slides can be taken back one by one.
class QuestionViewControllerSlidePazzle : public engine::Component {
 public:
  static constexpr const char* kPiecePath = "Prefab/UI/PazzlePiece";
  static constexpr double kSlideSeconds = 0.2;

  // Set by the layout.
  engine::Ref<engine::GameObject> m_questionViewArea;
  engine::Ref<engine::GameObject> m_hitObjArea;
  engine::Ref<engine::GameObject> m_gameStartEffect;
  engine::Ref<engine::GameObject> m_gameClearEffect;
  engine::Ref<engine::GameObject> m_TouchMarkController;
  gamelib::ObjectTemplate m_panelPrefab;
  engine::Ref<engine::Button> m_undoButton;

  bool IsCleared = false;
  // Taps reach the pieces only once the shuffle is over.
  bool IsEnableTouch = false;
  engine::Ref<PazzlePiece> removedPiece;

  void Start() override;

  // The first board: what runs when the component starts.
  engine::Routine StartUp();
  // A new board after End: load the question with the face of the run's choice, build it at the choice's side
  // and shuffle it.
  engine::Routine SetUpBoard();
  engine::Routine Init(QuestionAsset& assets);
  engine::Routine DoStartSequence();
  engine::Routine ClearSequence();
  engine::Routine Begin();
  engine::Routine End();

  PazzlePiece* CreatePiece(engine::GameObject& parent, float w, float h);
  void OnKey(engine::Key key);
  bool MovePiece(PazzlePiece& obj, bool isPlaying, std::function<void()> onMoveEnd);
  // Slides the piece of the player's last slide that is not yet taken back into the cell it came from; false
  // when there is none, a slide is running or the board is not in play.
  bool Undo();
  PanelInfo* FindPanel(const PazzlePiece& obj);
  PanelInfo* FindEmpty(const PazzlePiece& obj);
  void CheckClear();
  PanelInfo* GetPanel(int x, int y);
  PanelInfo* GetPanel(engine::Vec2 cellPos) {
    return GetPanel(static_cast<int>(cellPos.x), static_cast<int>(cellPos.y));
  }
  int ToPanelIndex(int x, int y) const { return x + y * static_cast<int>(m_divNumX); }
  engine::Vec2 ToPanelCellPos(int index) const;
  engine::Vec2 PanelPos(int index) const { return m_panelMetrics[static_cast<size_t>(index)].pos; }
  engine::Vec2 GetPanelCellPos(int index) const { return m_panelMetrics[static_cast<size_t>(index)].cellPos; }
  void UpdateHitAreaVisible(bool DispHitArea);

  // Read by the host screen and tests.
  const std::vector<PanelInfo>& Panels() const { return m_panelMetrics; }
  int Columns() const { return static_cast<int>(m_divNumX); }
  int Rows() const { return static_cast<int>(m_divNumY); }
  bool IsSliding() const { return m_sliding; }
  // Player's slides finished since the board was built, less those taken back.
  int MoveCount() const { return m_moveCount; }
  // The whole picture the pieces are cut from.
  const engine::PicturePtr& Picture() const { return m_picture; }

 private:
  enum class SlideKind { PLAYER, UNDO };
  bool StartSlide(PazzlePiece& obj, SlideKind kind, std::function<void()> onMoveEnd);
  engine::Routine Slide(PazzlePiece& obj, PanelInfo& current, PanelInfo& next, SlideKind kind,
                        std::function<void()> onMoveEnd);
  void PlayerUndo();
  static void Place(PazzlePiece& piece, PanelInfo& from, PanelInfo& to);
  bool LoadPieceTemplate();
  void TakeOffOnePiece();

  engine::Ref<engine::GameObject> m_rectTransform;
  std::vector<engine::RectF> m_hitAreaRects;
  float m_divNumX = 5;
  float m_divNumY = 5;
  int m_side = 3;  // of the board being set up
  std::vector<PanelInfo> m_panelMetrics;
  // One move at a time, the shuffle's too: a move during the 0.2 s animation would aim at a cell still empty.
  bool m_sliding = false;
  engine::RoutineHandle m_slide;
  int m_moveCount = 0;
  // The home index of the piece of each slide not taken back, the last one last.
  std::vector<int> m_undo;
  engine::PicturePtr m_picture;
};

}  // namespace slide
