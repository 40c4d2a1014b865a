#include "library/TouchEffectController.h"

#include "engine/runtime/Engine.h"

namespace gamelib {

void TouchEffectController::Start() {
  m_currentCamera = m_touchAreaCamera;
  if (!m_currentCamera) m_currentCamera = gameObject().world().Cameras().Main();
}

void TouchEffectController::Update() {
  engine::Input& input = engine().input();
  if (!input.PointerWentDown() || !m_effectArea) return;
  engine::Vec2 local;
  // Without a camera there is nothing to map the touch through.
  if (!m_currentCamera || !m_currentCamera->ScreenPointToLocalPoint(*m_effectArea, input.PointerPosition(), local))
    return;
  if (m_effectPrefab) SpawnAt(local);
}

void TouchEffectController::SpawnAt(engine::Vec2 local) {
  engine::GameObject* copy = m_effectPrefab(*m_effectArea);
  if (!copy) return;
  copy->SetActive(true);
  copy->SetLocalPosition({local.x, local.y, 0});
  // UI objects are drawn from their rectangle: pin its pivot to the same point.
  engine::Vec2 pivot = m_effectArea->rect.pivot;
  copy->rect.anchorMin = copy->rect.anchorMax = pivot;
  copy->rect.anchoredPosition = local;
}

}  // namespace gamelib
