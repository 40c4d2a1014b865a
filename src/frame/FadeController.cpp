#include "frame/FadeController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "frame/InstanceHolder.h"

namespace game {

void FadeController::Awake() { gamelib::InstanceHolder<FadeController>::SetInstance(this); }

void FadeController::Start() {
  if (!m_renderer && Renderer()) SetAlpha(maxAlpha);
}

engine::Image* FadeController::Renderer() {
  if (!m_renderer) m_renderer = m_fadeFilter.Get();
  return m_renderer;
}

void FadeController::SetAlpha(float alpha) {
  if (engine::Image* image = Renderer()) image->color.a = alpha;
}

void FadeController::FadeIn(float fadeTime, std::function<void()> callback) {
  StartRoutine(Fade(eFadeType::FADE_IN, fadeTime, std::move(callback)));
}

void FadeController::FadeOut(float fadeTime, std::function<void()> callback) {
  StartRoutine(Fade(eFadeType::FADE_OUT, fadeTime, std::move(callback)));
}

engine::Routine FadeController::Fade(eFadeType type, float fadeTime, std::function<void()> callback) {
  engine::Image* image = Renderer();
  isFade_ = true;
  if (image) image->gameObject().SetActive(true);
  float from = type == eFadeType::FADE_OUT ? minAlpha : maxAlpha;
  float to = type == eFadeType::FADE_OUT ? maxAlpha : minAlpha;
  SetAlpha(from);
  double elapsed = 0;
  while (elapsed < fadeTime) {
    co_await engine::NextFrame();
    elapsed += engine().time().deltaTime;
    float t = fadeTime > 0 ? static_cast<float>(std::min(1.0, elapsed / fadeTime)) : 1.0f;
    SetAlpha(from + (to - from) * t);
  }
  SetAlpha(to);
  if (type == eFadeType::FADE_IN && image) image->gameObject().SetActive(false);
  isFade_ = false;
  if (callback) callback();
}

}  // namespace game
