/*
 * Runs a fade as two routines: Fade sets the start alpha, starts CrossFade to move it frame by
 * frame, waits out the fade time, then sets the end alpha and calls back. Without a filter image
 * the alpha changes do nothing, but the wait and the callback still happen.
 */
#include "frame/FadeController.h"

#include "engine/core/ElapsedTime.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "library/InstanceHolder.h"

namespace game {

void FadeController::Awake() { gamelib::InstanceHolder<FadeController>::SetInstance(this); }

void FadeController::Start() {
  // A fade that has already looked up the image keeps its alpha; otherwise the screen starts
  // covered.
  if (!m_renderer && Renderer()) SetAlpha(maxAlpha);
}

engine::Image* FadeController::Renderer() {
  if (!m_renderer) m_renderer = m_fadeFilter.Get();
  return m_renderer;
}

engine::Routine FadeController::CrossFade(float from, float to, float duration) {
  // To the full span, without the slack: the screens' entrances are timed by these frames.
  for (engine::ElapsedTime elapsed; elapsed.Seconds() < duration;) {
    co_await engine::NextFrame();
    elapsed.Add(engine().time().deltaTime);
    // From 1 to 0, a progress of 0.25 gives 0.75.
    SetAlpha(from + (to - from) * static_cast<float>(elapsed.Progress(duration)));
  }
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
  // An earlier fade-in left the image disabled.
  if (image) image->SetEnabled(true);
  float from = type == eFadeType::FADE_OUT ? minAlpha : maxAlpha;
  float to = type == eFadeType::FADE_OUT ? maxAlpha : minAlpha;
  SetAlpha(from);
  engine::RoutineHandle crossFade = StartRoutine(CrossFade(from, to, fadeTime));
  co_await engine::Seconds(fadeTime);
  // CrossFade may still be running when the wait ends, and would then overwrite the end alpha.
  StopRoutine(crossFade);
  SetAlpha(to);
  // The image, not its object: the controller may sit on the filter's own object and must outlive the fade.
  if (type == eFadeType::FADE_IN && image) image->SetEnabled(false);
  // Cleared before the callback: one that starts another fade sets the flag again, and clearing it
  // afterwards would lose that.
  isFade_ = false;
  if (callback) callback();
}

}  // namespace game
