#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/streams/Subscription.h"
#include "results/History.h"

namespace engine {
class Animator;
class GameObject;
class Text;
}  // namespace engine

namespace concent {

// The score of the round in progress: the card game's points with chain and board-clear bonuses, shown by a
// display that counts up towards the total, and the quiz's counts for the result view.
class ScoreManager : public engine::Component {
 public:
  const std::int32_t BASIC_ERASE_SCORE = 100;
  const std::int32_t CHAIN_BONUS_SCORE = 500;

  // The points popup, set by the layout. Its animator must have a "Play" clip.
  engine::Ref<engine::Text> m_scoreText;
  engine::Ref<engine::Animator> m_scoreAnim;
  engine::Ref<engine::GameObject> m_scoreTransform;

  std::int32_t QuestionCount = 0;
  std::int32_t CorrectCount = 0;

  std::int32_t TotalScore() const { return m_total_score; }
  void SetTotalScore(std::int32_t score) { m_total_score = score; }
  std::int32_t BasicScore() const { return m_basic_score; }
  std::int32_t ChainBonusScore() const { return m_chain_bonus_score; }
  std::int32_t PanelClearBonusScore() const { return m_panel_clear_bonus_score; }
  std::int32_t DispScore() const { return m_disp_score; }
  std::int32_t Chain() const { return m_chain; }
  bool IsChain() const { return m_chain > 0; }
  // The card round so far as the play history keeps it: pairs, misses, longest chain, score.
  History RoundHistory() const;
  std::int32_t PanelClearBonus() const;

  void Awake() override;
  void Update() override;

  void OnGameStart();
  void Correct(engine::Vec3 effectPos);
  void Incorrect();
  // Adds the bonus of the board just cleared; returns it.
  std::int32_t PanelClear();

 private:
  void StartScoreCount();
  // One count-up step; false once the display has reached the target.
  bool StepScoreCount(double step);
  void ShowPopup(std::int32_t gained, engine::Vec3 effectPos);

  std::int32_t m_basic_score = 0;
  std::int32_t m_total_score = 0;
  std::int32_t m_correct_continuity = 0;
  std::int32_t m_chain = 0;
  std::int32_t m_max_chain = 0;
  std::int32_t m_miss_count = 0;
  std::int32_t m_chain_bonus_score = 0;
  std::int32_t m_panel_clear_bonus_score = 0;
  std::int32_t m_disp_score = 0;
  std::int32_t m_anim_target_score = 0;
  engine::Subscription m_score_anim_disposer;
};

}  // namespace concent
