#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "platform/games/PlayRound.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace concent {

// The "New best!" mark of a result, with the best it beat. The store answers a frame or more after the round
// ends, so the mark stays hidden until then and shows only if the answer says the round beat the best.
class NewBestMark : public engine::Component {
 public:
  // Set by the layout: the mark's words, where they go over the previous best and where alone (the first
  // round's), the line with the previous best, and its number.
  engine::Ref<engine::GameObject> m_mark;
  engine::RectTransform m_markOverPrevious;
  engine::RectTransform m_markAlone;
  engine::Ref<engine::GameObject> m_previousLine;
  engine::Ref<engine::Text> m_previousValue;

  // Hides the mark and returns what the round's record calls back with its outcome. An answer for an earlier
  // round (one retried before the store answered) changes nothing.
  std::function<void(const platform::RoundOutcome&)> Expect();
  void Hide();
  void Show(const platform::RoundOutcome& outcome);

 private:
  std::int32_t m_round = 0;
};

}  // namespace concent
