/*
 * Switches between screens as routines. ChangeScene rejects the two marker values and starts
 * Change, which ends the current screen, records it as PrevScene, runs beforeEnter and then
 * activates and begins the target. Screens reach the manager's subscription collection through
 * Scene::Disposer, and Change disposes it between the two screens. StartUp leads into the first
 * change by the same path.
 */
#include "frame/SceneManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "frame/Scene.h"
#include "frame/TouchBlockFilter.h"
#include "library/InstanceHolder.h"

namespace game {

using gamelib::InstanceHolder;

const char* SceneTypeName(eSceneType type) {
  switch (type) {
    case eSceneType::TITLE:
      return "TITLE";
    case eSceneType::SELECT:
      return "SELECT";
    case eSceneType::GAME:
      return "GAME";
    case eSceneType::CONFIG:
      return "CONFIG";
    case eSceneType::MAX:
      return "MAX";
    case eSceneType::NONE:
      return "NONE";
  }
  return "NONE";
}

engine::SubscriptionCollection& Scene::Disposer() {
  // Without a manager the subscriptions live as long as the screen itself.
  if (auto* manager = InstanceHolder<SceneManager>::Required()) return manager->Disposer();
  return Owned();
}

SceneManager::SceneManager() : disposer(std::make_unique<engine::SubscriptionCollection>()) {}
SceneManager::~SceneManager() = default;

void SceneManager::Awake() { InstanceHolder<SceneManager>::SetInstance(this); }

void SceneManager::Start() { StartRoutine(StartUp()); }

engine::Routine SceneManager::StartUp() {
  CurrentScene = eSceneType::NONE;
  PrevScene = eSceneType::NONE;
  if (soundSetup) soundSetup();
  // The first change waits a frame, so soundSetup has already been called by then.
  co_await engine::NextFrame();
  ChangeScene(m_firstScene);
}

Scene* SceneManager::GetScene(eSceneType sceneType) {
  // A negative value casts to a huge index, so this one bound covers it as well as MAX (4) and
  // NONE (5).
  auto index = static_cast<std::size_t>(sceneType);
  return index < m_scenes.size() ? m_scenes[index].Get() : nullptr;
}

void SceneManager::ChangeScene(eSceneType sceneType, std::function<void()> sceneChangedCallback) {
  if (sceneType == eSceneType::NONE || sceneType == eSceneType::MAX) {
    engine::Log::Error(std::string("ChangeScene() invalid scene type ") + SceneTypeName(sceneType));
    return;
  }
  StartRoutine(Change(sceneType, std::move(sceneChangedCallback)));
}

void SceneManager::BackToPrevScene(std::function<void()> sceneChangedCallback) {
  // While the first screen is up PrevScene is still NONE, so ChangeScene logs the error and
  // nothing changes.
  if (CurrentScene != PrevScene) {
    ChangeScene(PrevScene, std::move(sceneChangedCallback));
    return;
  }
  engine::Log::Error(std::string("BackToPrevScene() prev secene is same scene") + SceneTypeName(CurrentScene));
}

engine::Routine SceneManager::Change(eSceneType type, std::function<void()> callback) {
  auto* blocker = InstanceHolder<TouchBlockFilter>::Instance();
  if (Scene* current = m_currentScene.Get()) {
    if (blocker) blocker->SetActive(true);
    co_await current->End();
    current->gameObject().SetActive(false);
    // Comes after End, so the old screen's subscriptions still work while it finishes.
    disposer->Dispose();
    engine().UnloadUnusedAssets();
    PrevScene = CurrentScene;
  }
  if (beforeEnter) beforeEnter(type);
  m_currentScene = GetScene(type);
  if (Scene* next = m_currentScene.Get()) {
    CurrentScene = type;
    // Must be in place before Begin, which subscribes through Disposer.
    disposer = std::make_unique<engine::SubscriptionCollection>();
    next->gameObject().SetActive(true);
    if (blocker) blocker->SetActive(false);
    co_await next->Begin();
  }
  if (callback) callback();
}

}  // namespace game
