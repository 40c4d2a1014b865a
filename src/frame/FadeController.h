/*
 * Declares a component that covers or uncovers the screen by moving a filter image's alpha between
 * minAlpha and maxAlpha. Each fade reports its end through an optional callback, and IsFade tells
 * whether one is running.
 */
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace game {

// Fades a full-screen filter image to and from its colour.
class FadeController : public engine::Component {
 public:
  static constexpr float FADE_TIME_DEFAULT = 0.5f;
  // FADE_IN uncovers the screen, from maxAlpha to minAlpha; FADE_OUT covers it.
  enum class eFadeType { FADE_IN = 0, FADE_OUT = 1 };

  engine::Ref<engine::Image> m_fadeFilter;
  float minAlpha = 0.0f;
  float maxAlpha = 1.0f;
  float defaultfadeTime = FADE_TIME_DEFAULT;

  void Awake() override;
  void Start() override;
  bool IsFade() const { return isFade_; }

  void FadeIn(std::function<void()> callback = {}) { FadeIn(defaultfadeTime, std::move(callback)); }
  void FadeOut(std::function<void()> callback = {}) { FadeOut(defaultfadeTime, std::move(callback)); }
  void FadeIn(float fadeTime, std::function<void()> callback);
  void FadeOut(float fadeTime, std::function<void()> callback);

 private:
  engine::Routine Fade(eFadeType type, float fadeTime, std::function<void()> callback);
  engine::Routine CrossFade(float from, float to, float duration);
  void SetAlpha(float alpha);
  engine::Image* Renderer();

  // Looked up from m_fadeFilter at first use and then kept, so a later change of m_fadeFilter has
  // no effect.
  engine::Image* m_renderer = nullptr;
  // Already false when the callback runs.
  bool isFade_ = false;
};

}  // namespace game
