/*
 * Keeps a card round's score as running totals, with a separate displayed number that follows
 * them. Correct, Incorrect and PanelClear change the counters; Update sees when the total has
 * passed the animation's target and starts a per-frame count-up towards it. OnGameStart clears
 * both sides and stops a count-up still running.
 */
#include "results/ScoreManager.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/streams/Observable.h"
#include "engine/ui/Text.h"
#include "library/InstanceHolder.h"
#include "shared/DifficultyFacts.h"
#include "shared/GameSharedInfo.h"

namespace concent {

using gamelib::InstanceHolder;

void ScoreManager::Awake() { InstanceHolder<ScoreManager>::SetInstance(this); }

// The target also marks how far the total has been animated, so a count-up starts once per
// increase, and a lowered total starts none.
void ScoreManager::Update() {
  if (m_anim_target_score >= m_total_score) return;
  StartScoreCount();
}

void ScoreManager::OnGameStart() {
  m_basic_score = m_total_score = m_correct_continuity = m_chain = m_max_chain = m_miss_count = 0;
  m_chain_bonus_score = m_panel_clear_bonus_score = 0;
  m_disp_score = m_anim_target_score = 0;
  m_score_anim_disposer.Dispose();
}

void ScoreManager::Correct(engine::Vec3 effectPos) {
  std::int32_t gained = BASIC_ERASE_SCORE;
  m_basic_score += BASIC_ERASE_SCORE;
  m_total_score += BASIC_ERASE_SCORE;
  m_correct_continuity += 1;
  // The chain begins with the second correct answer in a row: three in a row gain 100, 600 and
  // 1100.
  if (m_correct_continuity >= 2) {
    m_chain += 1;
    m_max_chain = std::max(m_max_chain, m_chain);
    std::int32_t bonus = m_chain * CHAIN_BONUS_SCORE;
    m_chain_bonus_score += bonus;
    m_total_score += bonus;
    gained += bonus;
  }
  ShowPopup(gained, effectPos);
}

void ScoreManager::Incorrect() {
  m_miss_count += 1;
  m_correct_continuity = 0;
  m_chain = 0;
}

History ScoreManager::RoundHistory() const {
  History round;
  // Exact, as the basic score grows only by whole BASIC_ERASE_SCORE amounts: 300 gives 3.
  round.eraseCount = m_basic_score / BASIC_ERASE_SCORE;
  round.missCount = m_miss_count;
  round.maxChain = m_max_chain;
  round.score = m_total_score;
  return round;
}

std::int32_t ScoreManager::PanelClearBonus() const {
  auto* info = InstanceHolder<GameSharedInfo>::Instance();
  return DifficultyFacts::Of(info ? info->CurrentBoardDifficulty : eGameDifficulty::RANDOM).panelClearBonus;
}

std::int32_t ScoreManager::PanelClear() {
  std::int32_t bonus = PanelClearBonus();
  m_total_score += bonus;
  m_panel_clear_bonus_score += bonus;
  engine::Log::DeveloperWarningFormat("PanelClear bonus = {0}, total = {1}", bonus, m_panel_clear_bonus_score);
  return bonus;
}

void ScoreManager::ShowPopup(std::int32_t gained, engine::Vec3 effectPos) {
  if (auto* text = m_scoreText.Get()) text->text = std::to_string(gained);
  if (auto* popup = m_scoreTransform.Get()) popup->rect.anchoredPosition = {effectPos.x, effectPos.y};
  if (auto* anim = m_scoreAnim.Get()) anim->SetTrigger("Play");
}

void ScoreManager::StartScoreCount() {
  // Ends the earlier count-up, so that two never add to the display at once.
  m_score_anim_disposer.Dispose();
  m_anim_target_score = m_total_score;
  // The step is fixed on the first frame of each count-up, from the distance left at that moment.
  auto step = std::make_shared<double>(0);
  m_score_anim_disposer = engine::streams::EveryUpdate(engine()).Subscribe([this, step](const engine::Unit&) {
    // A distance of 600 gives steps of 120. The minimum of 1 keeps short distances moving, since
    // StepScoreCount's cast would cut 0.6 to 0.
    if (*step == 0) *step = std::max(1.0, (m_anim_target_score - m_disp_score) / 5.0);
    if (!StepScoreCount(*step)) m_score_anim_disposer.Dispose();
  });
}

bool ScoreManager::StepScoreCount(double step) {
  // A step that lands past the target is pulled back here on the next call.
  if (m_disp_score >= m_anim_target_score) {
    m_disp_score = m_anim_target_score;
    return false;
  }
  m_disp_score += static_cast<std::int32_t>(step);
  return true;
}

}  // namespace concent
