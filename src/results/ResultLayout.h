#pragma once

namespace engine {
class GameObject;
}

namespace concent {

class SceneResult;
class ScoreManager;

// The result panel over the quiz: the round's count, retry, sharing and review. Starts hidden.
SceneResult& BuildResult(engine::GameObject& parent);
// The score manager with its points popup, above the screens.
ScoreManager& BuildScoreManager(engine::GameObject& root);

}  // namespace concent
