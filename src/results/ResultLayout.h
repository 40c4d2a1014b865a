#pragma once

#include <string>
#include <vector>

#include "engine/core/RectTransform.h"

namespace engine {
class GameObject;
}

namespace concent {

class NewBestMark;
class RoundResult;
class SceneResult;
class ScoreManager;

// One line of a round's result: its caption's text key; the value is filled when the round ends.
struct ResultLine {
  std::string name;  // the value label's object name
  std::string captionKey;
};

// Where a round's result goes on its game's screen.
struct ResultPlacement {
  std::string name;             // the result's root object
  std::string titleKey;         // its heading
  float top = 0;                // the panel's top edge on the screen; its height follows from its lines
  engine::RectTransform retry;  // the RETRY button, on the screen
  int columns = 1;              // lines side by side
};

// The result panel over the quiz: the round's count, retry, sharing and review. Starts hidden.
SceneResult& BuildResult(engine::GameObject& parent);
// The "New best!" mark (`NewBestLabel`) over the best it beat, hidden.
NewBestMark& BuildNewBestLabel(engine::GameObject& parent, const engine::RectTransform& rect);
// A card or puzzle round's result: heading, lines, the New best mark and RETRY, hidden.
RoundResult& BuildRoundResult(engine::GameObject& screen, const ResultPlacement& place,
                              const std::vector<ResultLine>& lines);
// The score manager with its points popup, above the screens.
ScoreManager& BuildScoreManager(engine::GameObject& root);

}  // namespace concent
