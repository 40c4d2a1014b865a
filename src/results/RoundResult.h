#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/games/PlayRound.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace concent {

class NewBestMark;

// The result of a finished card or puzzle round: its numbers, the New best mark, and RETRY (a tap, R, or
// Enter on the fresh result). The way back is the footer, which the game opens with the result.
class RoundResult : public engine::Component {
 public:
  // Set by the layout: the value label of each line, in the order the game fills them.
  std::vector<engine::Ref<engine::Text>> m_values;
  engine::Ref<engine::Button> m_retryButton;
  engine::Ref<NewBestMark> m_newBest;

  void Start() override;

  // Shows the result with these values, one for each line; the mark waits for `Expect`'s outcome.
  void Show(const std::vector<std::string>& values);
  void Hide();
  // What the round's record calls back with: it shows the mark when the round beat the best.
  std::function<void(const platform::RoundOutcome&)> ExpectBest();
};

}  // namespace concent
