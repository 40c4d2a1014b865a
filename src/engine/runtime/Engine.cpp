/*
 * Drives the game one step at a time. Advance moves the clock, then runs input, physics,
 * components, due routines and late updates in that order; the cameras follow, and FinishStep runs
 * the end-of-frame work and flushes destroyed objects. StepUndrawn differs from Step in presenting
 * nothing. While hold_ asks for it, the clock and the world stand still.
 */
#include "engine/runtime/Engine.h"

#include <utility>

namespace engine {

Engine::Engine(std::unique_ptr<Backend> backend, std::unique_ptr<AssetLoader> loader, EngineOptions options)
    : backend_(std::move(backend)),
      loader_(std::move(loader)),
      scheduler_(time_),
      resources_(loader_.get(), options.assetRoot),
      settings_(options.settingsPath.empty() ? SettingsStore::DefaultPath(options.appName) : options.settingsPath),
      services_([this](const std::string& url) { return backend_->OpenUrl(url); }),
      random_(options.seed),
      seed_(options.seed),
      world_(*this, scheduler_) {
  services_.SetSystemLanguage(options.deviceLanguage >= 0 ? options.deviceLanguage
                                                          : AppServices::LanguageFromEnvironment());
}

Engine::~Engine() { Close(); }

void Engine::Close() {
  // The destructor calls this from its body, while the members still exist for whatever the
  // destruction reaches.
  world_.Root().Destroy();
  world_.FlushDestroyed();
}

void Engine::HandleEvents(BackendEvents& events) {
  backend_->Poll(events);
  // The tap gets the events before anything acts on them, under the frame number Advance has just
  // raised.
  if (tap_) tap_->OnInput(time_.frameCount, events);
  if (events.quit) services_.Quit();
  if (events.background) services_.SetBackground(*events.background);
}

void Engine::SetBackground(bool background) {
  services_.SetBackground(background);
  // Queued as well, so that the next step's events show the change to the tap.
  queued_.background = background;
}

void Engine::SetTimeScale(double scale) {
  time_.timeScale = scale;
  // Worked out again so the rest of the current step uses the new scale: 0.02 unscaled at scale
  // 0.5 gives 0.01.
  time_.deltaTime = time_.unscaledDeltaTime * scale;
}

void Engine::Step() {
  if (Held()) {
    DrawFrame();
    return;
  }
  Advance();
  DrawFrame();
  FinishStep();
}

// What the cameras would draw is part of the step, drawn or not: a shot that no camera sees leaves the field.
void Engine::StepUndrawn() {
  if (Held()) return;
  Advance();
  world_.Cameras().Run(world_.Root());
  FinishStep();
}

bool Engine::Held() {
  if (!hold_) return false;
  backend_->Poll(queued_);
  if (!hold_(queued_)) return false;
  // Input polled during a hold is dropped, except for a request to quit, so it can't reach the
  // game afterwards. If hold_ lets go, queued_ stays for Advance.
  if (std::exchange(queued_, {}).quit) services_.Quit();
  return true;
}

void Engine::Advance() {
  double dt = backend_->FrameSeconds();
  time_.frameCount++;
  time_.unscaledDeltaTime = dt;
  time_.deltaTime = dt * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.realtimeSinceStartup += dt;

  BackendEvents events = std::move(queued_);
  // A moved-from value need not be empty, so old events could otherwise come back in the next
  // step.
  queued_ = {};
  HandleEvents(events);
  input_.Process(events, world_);
  // Contacts come from movement, and with no game time passing nothing may touch.
  if (time_.deltaTime > 0) physics_.Step();
  world_.UpdateComponents();
  update_.OnNext(Unit{});
  scheduler_.ResumeDue();
  world_.LateUpdateComponents();
  // Given unscaled time, so the mixer moves on even at a time scale of 0.
  mixer().Advance(dt);
  AskForText();
}

void Engine::AskForText() {
  // Both are flags, so a difference means a flip, and the backend hears of changes only.
  if (input_.TextClaimed() == textInput_) return;
  textInput_ = !textInput_;
  backend_->SetTextInput(textInput_);
}

void Engine::DrawFrame() {
  world_.Cameras().Run(world_.Root());
  backend_->Present([this](Renderer& r) { Draw(r); });
}

void Engine::FinishStep() {
  scheduler_.ResumeEndOfFrame();
  endOfFrame_.OnNext(Unit{});
  world_.FlushDestroyed();
  if (tap_) tap_->OnStepEnd(time_.frameCount);
}

// Every backend begins a frame on black, so the canvas needs no clearing of its own here.
void Engine::Draw(Renderer& renderer) {
  world_.Draw(renderer);
  gui_.OnNext(&renderer);
  topGui_.OnNext(&renderer);
}

WriteResult Engine::Screenshot(const std::string& path) {
  return backend_->Screenshot(path, [this](Renderer& r) { Draw(r); });
}

}  // namespace engine
