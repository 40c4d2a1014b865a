#include "engine/sdl/SdlBackend.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/media/PngCodec.h"
#include "engine/media/SoftwareCanvas.h"
#include "engine/sdl/WindowSize.h"

namespace engine {

namespace {

constexpr int kFallbackRefreshRate = 60;
// How long a fitted window waits for the window manager to tell the size of its frame (about a second).
constexpr int kFrameWaitFrames = 60;

[[noreturn]] void NoDisplay() {
  throw std::runtime_error(std::string("could not open the display (") + SDL_GetError() +
                           "); use --headless to run without a window");
}

// With no display SDL falls back to a driver that draws nowhere; a window nobody can see is no desktop
// program. Those drivers are kept for whoever asks for them by name.
bool DrawsNowhere() {
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const bool invisible = driver == "offscreen" || driver == "dummy";
  return invisible && !SDL_getenv("SDL_VIDEODRIVER");
}

}  // namespace

// The fonts come first: their search runs beside the opening of the window.
SdlBackend::SdlBackend(const SdlWindowOptions& options)
    : fonts_(std::make_shared<FontLibrary>()), stepSeconds_(options.stepSeconds) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) NoDisplay();
  if (DrawsNowhere()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_SetError("no display is available");
    NoDisplay();
  }
  try {
    OpenWindow(options);
  } catch (...) {
    ReleaseVideo();
    throw;
  }
  renderer_ = std::make_unique<SdlRenderer>(target_, fonts_);
  pacer_ = FramePacer(RefreshRate());
  SetTextInput(false);  // SDL starts asking at once; an input method must not take the game's keys
}

void SdlBackend::SetTextInput(bool on) {
  if (on)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

SdlBackend::~SdlBackend() {
  renderer_.reset();  // its textures belong to the SDL renderer
  if (!leaving_) ReleaseVideo();
}

void SdlBackend::LeaveToExit() {
  mixer_.LeaveToExit();
  leaving_ = true;
}

void SdlBackend::OpenWindow(const SdlWindowOptions& options) {
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  bool fit = options.width <= 0 || options.height <= 0;
  WindowSize asked = fit ? WindowSize{WindowSize::kMinimumWidth, WindowSize::kMinimumHeight}
                         : WindowSize{options.width, options.height};
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, asked.width,
                             asked.height, flags);
  if (!window_) NoDisplay();
  if (fit) {
    FitToDisplay();
  } else {
    WindowSize minimum = WindowSize::Minimum(asked);
    SDL_SetWindowMinimumSize(window_, minimum.width, minimum.height);
  }
  SetIcon(options.iconPath);
  target_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!target_) {
    Log::DeveloperWarningFormat("display: no accelerated renderer ({0}); drawing in software", SDL_GetError());
    target_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!target_) NoDisplay();
  // An OpenGL renderer makes the window anew, at its size but where the small one first stood: without a
  // window manager to centre it again it would hang off the display, so it is placed once more.
  if (fit) FitToDisplay();
}

// The usable area leaves out panels and docks; the window's frame comes off too, so that the title bar and
// the footer both stay on screen. A window manager tells the frame's size only after it has framed the
// window, so until then the fit is tried again each frame for a short while.
void SdlBackend::FitToDisplay() {
  int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
  SDL_Rect area;
  if (SDL_GetDisplayUsableBounds(display, &area) != 0) return;
  int top = 0, left = 0, bottom = 0, right = 0;
  bool framed = SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0 && top + bottom > 0;
  fitFramesLeft_ = framed ? 0 : kFrameWaitFrames;
  WindowSize size = WindowSize::FitCanvas(area.w - left - right, area.h - top - bottom);
  WindowSize minimum = WindowSize::Minimum(size);
  SDL_SetWindowMinimumSize(window_, minimum.width, minimum.height);
  SDL_SetWindowSize(window_, size.width, size.height);
  // In the middle of the usable area, not of the whole display (SDL's own centring), so a panel at one edge
  // does not cover the title bar or the footer.
  const WindowSize::Position at = size.CentredIn({area.x, area.y, area.w, area.h}, {top, left, bottom, right});
  SDL_SetWindowPosition(window_, at.x, at.y);
}

void SdlBackend::RefitWhenFramed() {
  if (fitFramesLeft_ <= 0) return;
  int top = 0;
  if (SDL_GetWindowBordersSize(window_, &top, nullptr, nullptr, nullptr) == 0 && top > 0) {
    FitToDisplay();
  } else {
    --fitFramesLeft_;
  }
}

void SdlBackend::SetIcon(const std::string& path) {
  if (path.empty()) return;
  std::string error;
  SDL_Surface* icon = PngCodec::Read(path, error);
  if (!icon) {
    Log::InfoFormat("display: no window icon ({0})", error);
    return;
  }
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

int SdlBackend::RefreshRate() const {
  SDL_DisplayMode mode;
  if (SDL_GetWindowDisplayMode(window_, &mode) != 0 || mode.refresh_rate <= 0) return kFallbackRefreshRate;
  return mode.refresh_rate;
}

bool SdlBackend::Hidden() const {
  return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
}

void SdlBackend::ReleaseVideo() {
  if (target_) SDL_DestroyRenderer(target_);
  if (window_) SDL_DestroyWindow(window_);
  target_ = nullptr;
  window_ = nullptr;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlBackend::StartAfterFirstFrame() {
  if (!firstFrameShown_ || pads_) return;
  mixer_.Start();
  pads_.emplace();  // SDL tells of the pads already plugged in as it starts: this poll hears them
}

void SdlBackend::Poll(BackendEvents& out) {
  StartAfterFirstFrame();
  RefitWhenFramed();
  int windowWidth = 0, windowHeight = 0;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  int outputWidth = 0, outputHeight = 0;
  SDL_GetRendererOutputSize(target_, &outputWidth, &outputHeight);
  float pixelRatio = windowWidth > 0 ? static_cast<float>(outputWidth) / windowWidth : 1.0f;
  events_.SetMapping(CanvasMapping(outputWidth, outputHeight), pixelRatio);

  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (pads_ && pads_->Translate(event, out)) continue;
    if (events_.Translate(event, out)) ToggleFullscreen();
  }
}

void SdlBackend::Present(const DrawFunction& draw) {
  if (!Hidden()) {
    renderer_->BeginFrame();
    draw(*renderer_);
    SDL_RenderPresent(target_);
  }
  pacer_.Wait();
  firstFrameShown_ = true;
}

WriteResult SdlBackend::Screenshot(const std::string& path, const DrawFunction& draw) {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  return SoftwareCanvas(width, height, fonts_).Capture(path, draw);
}

void SdlBackend::ToggleFullscreen() {
  bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    Log::WarningFormat("display: cannot toggle full screen: {0}", SDL_GetError());
    return;
  }
  Log::Info(full ? "display: window" : "display: full screen");
}

}  // namespace engine
