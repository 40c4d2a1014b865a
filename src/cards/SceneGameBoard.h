#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "library/ObjectTemplate.h"

namespace engine {
class Animator;
class GameObject;
class GridLayoutGroup;
class Text;
}  // namespace engine

namespace concent {

class Card;

// The matching board: deals pairs of face-down cards, judges every two turned cards, and tells its host when
// the board is empty.
class SceneGameBoard : public engine::Component {
 public:
  // Set by the layout.
  engine::Ref<engine::GridLayoutGroup> m_gridLayout;
  engine::Ref<engine::GameObject> m_boardGrid;
  engine::Ref<engine::Text> m_chainText;
  engine::Ref<engine::Animator> m_chainAnim;
  engine::Ref<engine::GameObject> m_chainMissEffectObj;
  engine::Ref<engine::GameObject> m_collectEffectObj;
  engine::Ref<engine::GameObject> m_incollectEffectObj;
  // The board-clear bonus popping up, and its points.
  engine::Ref<engine::GameObject> m_boardClearEffectObj;
  engine::Ref<engine::Text> m_boardClearBonus;
  // Builders of one more copy of the card and of each effect template ("Prefabs/card" and the two effects).
  gamelib::ObjectTemplate m_cardTemplate;
  gamelib::ObjectTemplate m_collectEffectTemplate;
  gamelib::ObjectTemplate m_incollectEffectTemplate;

  std::function<void()> OnGameFinish;
  std::function<void()> OnNextGame;

  void Awake() override;
  void OnDestroy() override;

  engine::Routine Begin();
  engine::Routine End();
  void PauseOn();
  void PauseOff();
  // The finished round's result takes the board's place.
  void HideCards();
  bool CanFlipCard() const;
  void OnFrontFlipCard(Card* card);
  void OnBackFlipCard(Card* card);
  bool AllCardsCorrect() const;
  engine::Routine WaitForFlipProcess();
  void GameFinish();
  void NextGame();

  // Read by tests and the automation checks.
  std::int32_t BOARD_CELL_MAX() const { return m_boardCellMax; }
  std::int32_t BOARD_CELL_H() const { return m_boardCellH; }
  std::int32_t BOARD_CELL_V() const { return m_boardCellV; }
  const std::vector<engine::Ref<Card>>& Cards() const { return m_cards; }
  std::int32_t PendingChecks() const { return m_flipEffectCout; }
  const std::array<engine::Ref<engine::GameObject>, 2>& CollectEffects() const { return m_collectEffectList; }

 private:
  void CopyEffects(std::array<engine::Ref<engine::GameObject>, 2>& list, const engine::Ref<engine::GameObject>& source,
                   const gamelib::ObjectTemplate& make, float scale);
  std::vector<std::int32_t> DealTypes();
  engine::Routine InitCards();
  engine::Routine DoCheckCorrectSeq();
  void OnPairHit(Card& first, Card& second);
  void OnPairMiss(Card& first, Card& second);
  void PlaceEffects(const std::array<engine::Ref<engine::GameObject>, 2>& list, const Card& first, const Card& second);
  bool BoardIsEmpty() const;
  void OnBoardCleared();

  std::vector<engine::Ref<Card>> m_cards;
  std::vector<engine::Ref<Card>> m_flipedCards;
  std::array<engine::Ref<engine::GameObject>, 2> m_collectEffectList;
  std::array<engine::Ref<engine::GameObject>, 2> m_incollectEffectList;
  std::int32_t m_flipEffectCout = 0;
  std::int32_t m_boardCellMax = 0;
  std::int32_t m_boardCellH = 0;
  std::int32_t m_boardCellV = 0;
  // Bumped by End, so a deal still running for a removed board stops.
  std::int32_t m_boardSerial = 0;
};

}  // namespace concent
