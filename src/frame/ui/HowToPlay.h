#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
enum class Key;
}  // namespace engine

namespace game {

class GameScene;

// A short how-to-play panel for the game in the GAME slot: what to tap, how it scores, its keys. Opened by the
// game screen's "?" button or F1; a round in play waits, paused, while the player reads.
class HowToPlay : public engine::Component {
 public:
  HowToPlay(engine::Ref<engine::GameObject> panel, engine::Ref<engine::Text> body, engine::Ref<engine::Button> close)
      : panel_(std::move(panel)), body_(std::move(body)), close_(std::move(close)) {}

  std::string textKey;  // the text of the game this program plays, set by the layout

  void Open();
  void Close();
  bool IsOpen() const;

  void Awake() override;
  void Start() override;

 private:
  void OnKey(engine::Key key);
  static GameScene* CurrentGame();

  engine::Ref<engine::GameObject> panel_;
  engine::Ref<engine::Text> body_;
  engine::Ref<engine::Button> close_;
  engine::Ref<GameScene> paused_;  // the round this panel paused, to resume on closing
};

}  // namespace game
