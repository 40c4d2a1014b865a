#pragma once

namespace engine {
class GameObject;
}
namespace concent {
class SceneResult;
class ScoreManager;
}  // namespace concent

namespace app::layout {

// The result panel over the quiz: the round's count, retry, sharing and review. Starts hidden.
concent::SceneResult& BuildResult(engine::GameObject& parent);
// The score manager with its points popup, above the screens.
concent::ScoreManager& BuildScoreManager(engine::GameObject& root);

}  // namespace app::layout
