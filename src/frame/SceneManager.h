#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "frame/SceneManagerBase.h"
#include "frame/SceneType.h"

namespace engine {
class SubscriptionCollection;
}

namespace game {

class Scene;

// Owns the table of screens and switches between them: blocks taps, ends the old screen, drops its
// subscriptions, then activates and begins the new one.
class SceneManager : public SceneManagerBase<eSceneType> {
 public:
  eSceneType m_firstScene = eSceneType::TITLE;
  std::array<engine::Ref<Scene>, 4> m_scenes{};
  eSceneType CurrentScene = eSceneType::NONE;
  eSceneType PrevScene = eSceneType::NONE;
  // Start-up's sound set-up (the game sound cues and stored switches); wired by the app.
  std::function<void()> soundSetup;
  // Runs during a change after the old screen has ended and before the target's slot is read, so the app
  // can put another screen in that slot.
  std::function<void(eSceneType)> beforeEnter;

  SceneManager();
  ~SceneManager() override;
  void Awake() override;
  void Start() override;

  Scene* GetScene(eSceneType sceneType) override;
  void ChangeScene(eSceneType sceneType, std::function<void()> sceneChangedCallback = {}) override;
  void BackToPrevScene(std::function<void()> sceneChangedCallback = {});
  engine::SubscriptionCollection& Disposer() { return *disposer; }

 private:
  engine::Routine StartUp();
  engine::Routine Change(eSceneType type, std::function<void()> callback);

  engine::Ref<Scene> m_currentScene;
  std::unique_ptr<engine::SubscriptionCollection> disposer;
};

}  // namespace game
