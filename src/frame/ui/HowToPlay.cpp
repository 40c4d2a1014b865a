/*
 * Shows and hides the panel and holds the round meanwhile. Open fills in the text, and pauses a
 * round in play and remembers it in paused_; Close resumes that round alone. F1 toggles the panel,
 * Escape just closes it.
 */
#include "frame/ui/HowToPlay.h"

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/GameScene.h"
#include "frame/SceneManager.h"
#include "library/InstanceHolder.h"
#include "text/TextDatabase.h"

namespace game {

void HowToPlay::Awake() {
  gamelib::InstanceHolder<HowToPlay>::SetInstance(this);
  SetShown(panel_, false);
}

void HowToPlay::Start() {
  if (auto* close = close_.Get()) close->OnClick().Subscribe([this](const engine::Unit&) { Close(); }).AddTo(Owned());
  engine().input().KeyPressed().Subscribe([this](const engine::Key& key) { OnKey(key); }).AddTo(Owned());
}

void HowToPlay::OnKey(engine::Key key) {
  if (key == engine::Key::Escape && IsOpen()) Close();
  if (key != engine::Key::F1) return;
  if (IsOpen()) {
    Close();
  } else if (CurrentGame()) {
    // F1 opens the panel only while a game is the current scene; closing works anywhere.
    Open();
  }
}

GameScene* HowToPlay::CurrentGame() {
  auto* manager = gamelib::InstanceHolder<SceneManager>::Instance();
  if (!manager || manager->CurrentScene != eSceneType::GAME) return nullptr;
  // The cast gives null when the slot is empty or holds another kind of scene.
  return dynamic_cast<GameScene*>(manager->m_scenes[static_cast<size_t>(eSceneType::GAME)].Get());
}

void HowToPlay::Open() {
  auto* table = gamelib::InstanceHolder<concent::TextDatabase>::Instance();
  if (auto* body = body_.Get(); body && table) body->text = table->GetText(textKey);
  SetShown(panel_, true);
  GameScene* game = CurrentGame();
  // A round that is already paused is not remembered, so closing the panel leaves it paused.
  if (game && game->GameState() == eRoundState::PLAY) {
    game->PauseOn();
    paused_ = game;
  }
}

void HowToPlay::Close() {
  SetShown(panel_, false);
  // The state is checked again because the round may have left the pause while the panel was open.
  if (auto* game = paused_.Get(); game && game->GameState() == eRoundState::PAUSE) game->PauseOff();
  paused_ = nullptr;
}

bool HowToPlay::IsOpen() const {
  auto* panel = panel_.Get();
  return panel && panel->ActiveSelf();
}

}  // namespace game
