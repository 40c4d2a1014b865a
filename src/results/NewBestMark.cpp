/*
 * Shows the mark when a round's late outcome reports a new best, with the beaten number beneath
 * it; a round counter lets each callback tell whether a newer round has begun since.
 */
#include "results/NewBestMark.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace concent {

std::function<void(const platform::RoundOutcome&)> NewBestMark::Expect() {
  Hide();
  // Two calls in a row hand out rounds 1 and 2; the first callback then finds 2 here and does
  // nothing.
  const std::int32_t round = ++m_round;
  return [mark = engine::Ref<NewBestMark>(this), round](const platform::RoundOutcome& outcome) {
    if (auto* self = mark.Get(); self && self->m_round == round) self->Show(outcome);
  };
}

void NewBestMark::Hide() { gameObject().SetActive(false); }

void NewBestMark::Show(const platform::RoundOutcome& outcome) {
  if (!outcome.newBest) return;
  // The first round of a game and mode is a best with nothing before it.
  engine::SetShown(m_previousLine, outcome.previousBest.has_value());
  if (auto* mark = m_mark.Get()) mark->rect = outcome.previousBest ? m_markOverPrevious : m_markAlone;
  if (outcome.previousBest) engine::SetText(m_previousValue, std::to_string(*outcome.previousBest));
  gameObject().SetActive(true);
}

}  // namespace concent
