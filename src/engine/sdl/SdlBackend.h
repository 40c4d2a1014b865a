#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/backend/Backend.h"
#include "engine/media/SdlRenderer.h"
#include "engine/sdl/FramePacer.h"
#include "engine/sdl/SdlEventTranslator.h"
#include "engine/sdl/SdlGamepads.h"
#include "engine/sdl/SdlMixer.h"
#include "engine/sdl/SystemOpener.h"

namespace engine {

struct SdlWindowOptions {
  int width = 0;  // 0: the largest window of the canvas's shape that fits the display
  int height = 0;
  bool fullscreen = false;
  std::string title = "";         // the window's caption: the program's name
  std::string iconPath;           // a PNG; empty or unreadable: the window manager's default icon
  double stepSeconds = 1.0 / 60;  // one step of the game, however often the display draws
};

// The desktop: a resizable window with a vsynced renderer paced to the display's rate, the mouse as a
// finger, game controllers, the audio device. The audio device and the controllers start once the first frame
// is shown, as the first frame needs neither and finding them takes longer than drawing it.
class SdlBackend final : public Backend {
 public:
  // Throws std::runtime_error when there is no display to open a window on.
  explicit SdlBackend(const SdlWindowOptions& options = {});
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  void Poll(BackendEvents& out) override;
  double FrameSeconds() override { return stepSeconds_; }
  void Present(const DrawFunction& draw) override;
  WriteResult Screenshot(const std::string& path, const DrawFunction& draw) override;
  Mixer& GetMixer() override { return mixer_; }
  bool OpenUrl(const std::string& url) override { return SystemOpener::Open(url); }
  bool IsHeadless() const override { return false; }
  // For a process about to end, its stores saved: the audio device (see SdlMixer::LeaveToExit) and the window
  // with its renderer are left to the process's end, as closing them waits on threads that hold nothing to
  // keep (ALSA's hot-plug watch, the GL driver's); the window goes when the process's display connection does.
  void LeaveToExit();
  void SetTextInput(bool on) override;

 private:
  void OpenWindow(const SdlWindowOptions& options);
  void FitToDisplay();
  void RefitWhenFramed();
  void SetIcon(const std::string& path);
  int RefreshRate() const;
  bool Hidden() const;
  void ToggleFullscreen();
  void ReleaseVideo();
  void StartAfterFirstFrame();

  SdlMixer mixer_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* target_ = nullptr;
  std::shared_ptr<FontLibrary> fonts_;
  std::unique_ptr<SdlRenderer> renderer_;
  SdlEventTranslator events_;
  std::optional<SdlGamepads> pads_;  // from the first frame shown on
  bool firstFrameShown_ = false;
  bool leaving_ = false;
  FramePacer pacer_{60};
  int fitFramesLeft_ = 0;
  double stepSeconds_;
};

}  // namespace engine
