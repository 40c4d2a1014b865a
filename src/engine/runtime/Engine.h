#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/backend/AssetLoader.h"
#include "engine/backend/Backend.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Resources.h"
#include "engine/routines/Scheduler.h"
#include "engine/runtime/StepTap.h"
#include "engine/services/AppServices.h"
#include "engine/settings/SettingsStore.h"
#include "engine/streams/FrameSource.h"

namespace engine {

struct EngineOptions {
  std::string appName;  // names the settings folder
  std::string assetRoot;
  std::string settingsPath;  // empty: SettingsStore::DefaultPath(appName)
  std::uint64_t seed = 1;
  int deviceLanguage = -1;  // -1: from the locale
};

// Owns everything one run needs and steps frames in a fixed order: input, physics, update, routines,
// late update, drawing (cameras first tell what they will draw), end of frame.
class Engine : public FrameSource {
 public:
  Engine(std::unique_ptr<Backend> backend, std::unique_ptr<AssetLoader> loader, EngineOptions options);
  ~Engine() override;
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  World& world() { return world_; }
  const Time& time() const { return time_; }
  // Takes effect at once: the rest of the frame under way (the updates after the caller's, the routines) runs
  // on the new scale, so a pause or an end freezes the game in the frame that asks for it, not one later.
  void SetTimeScale(double scale);
  Scheduler& scheduler() { return scheduler_; }
  Input& input() { return input_; }
  Physics& physics() { return physics_; }
  Resources& resources() { return resources_; }
  SettingsStore& settings() { return settings_; }
  AppServices& services() { return services_; }
  Random& random() { return random_; }
  // The run's seed, for generators of their own that must repeat with it.
  std::uint64_t Seed() const { return seed_; }
  Backend& backend() { return *backend_; }
  Mixer& mixer() { return backend_->GetMixer(); }

  // One step of the game of the backend's frame time, drawn.
  void Step();
  // The same step, not drawn, though the cameras still tell what they would draw: a frame that catches up
  // runs these before its drawn one.
  void StepUndrawn();
  // Draws the world as it stands, stepping nothing: a display faster than the steps shows a frame again.
  void DrawFrame();
  // Ends the run: every object goes, its components' OnDestroy running while the engine still answers them
  // (what they report there, such as services().FailExit(), can still be read). The destructor does it too.
  void Close();
  bool QuitRequested() const { return services_.QuitRequested(); }
  // Delivered in the next frame's input step.
  void QueuePointer(PointerEvent e) { queued_.pointers.push_back(e); }
  void QueueKey(KeyEvent e) { queued_.keys.push_back(e); }
  void QueueText(const std::string& utf8) { queued_.texts.push_back({utf8, queued_.keys.size()}); }
  void QueueScroll(ScrollEvent e) { queued_.scrolls.push_back(e); }
  void QueuePad(PadButtonEvent e) { queued_.padButtons.push_back(e); }
  void QueuePad(PadAxisEvent e) { queued_.padAxes.push_back(e); }
  void QueuePadPlug(bool in) { ++(in ? queued_.padsPluggedIn : queued_.padsPluggedOut); }
  // The app goes to or comes back from the background now; the next step's input says so too, for a recording.
  void SetBackground(bool background);
  // Who sees (a recording) or replaces (a replay) each step's input; null for none. Not owned.
  void SetStepTap(StepTap* tap) { tap_ = tap; }
  StepTap* CurrentStepTap() const { return tap_; }
  // While set, every step first hands the input gathered for it to `hold`, which may take events out; when it
  // answers true the step holds: its input is dropped (a quit aside), nothing advances and the frame is drawn
  // as it stands (a paused replay). Empty: no step holds.
  void SetHold(std::function<bool(BackendEvents&)> hold) { hold_ = std::move(hold); }
  WriteResult Screenshot(const std::string& path);
  void Draw(Renderer& renderer);
  // Drops cached assets that nothing holds any more.
  void UnloadUnusedAssets() { resources_.UnloadUnused(); }
  Subject<Unit>& EndOfFrameSignal() { return endOfFrame_; }
  // Immediate-mode drawing over the whole scene, every time a frame is drawn.
  Subject<Renderer*>& GuiSignal() { return gui_; }
  // The same, after every GuiSignal drawing: for what must stay readable over all else (an error console).
  Subject<Renderer*>& TopGuiSignal() { return topGui_; }

  std::int64_t FrameCount() const override { return time_.frameCount; }
  double DeltaTime() const override { return time_.deltaTime; }
  Subject<Unit>& UpdateSignal() override { return update_; }

 private:
  void HandleEvents(BackendEvents& events);
  void Advance();
  void FinishStep();
  void AskForText();
  bool Held();

  std::unique_ptr<Backend> backend_;
  std::unique_ptr<AssetLoader> loader_;
  Time time_;
  Scheduler scheduler_;
  Subject<Unit> update_;
  Subject<Unit> endOfFrame_;
  Subject<Renderer*> gui_;
  Subject<Renderer*> topGui_;
  Input input_;
  Physics physics_;
  Resources resources_;
  SettingsStore settings_;
  AppServices services_;
  Random random_;
  std::uint64_t seed_;
  BackendEvents queued_;
  StepTap* tap_ = nullptr;
  bool textInput_ = false;  // the backend was asked for typed text
  std::function<bool(BackendEvents&)> hold_;
  World world_;  // last: its components may use everything above while being destroyed
};

}  // namespace engine
