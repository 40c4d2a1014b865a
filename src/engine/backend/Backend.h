#pragma once

#include <functional>
#include <string>

#include "engine/audio/Mixer.h"
#include "engine/backend/InputEvents.h"
#include "engine/core/WriteResult.h"
#include "engine/render/Renderer.h"

namespace engine {

using DrawFunction = std::function<void(Renderer&)>;

// What the engine needs from the machine: events, a clock, a place to draw, a mixer.
class Backend {
 public:
  virtual ~Backend() = default;

  virtual void Poll(BackendEvents& out) = 0;
  // Unscaled seconds one step of the game lasts, however long a frame takes to draw.
  virtual double FrameSeconds() = 0;
  // Draws one frame to the screen, if the backend has one.
  virtual void Present(const DrawFunction& draw) = 0;
  // Draws one frame off-screen and writes it as PNG; false with the reason when the file was not written whole.
  virtual WriteResult Screenshot(const std::string& path, const DrawFunction& draw) = 0;
  virtual Mixer& GetMixer() = 0;
  // Opens a checked link in the machine's browser; false when nothing could be started to open it.
  virtual bool OpenUrl(const std::string& url) = 0;
  virtual bool IsHeadless() const = 0;
  // Asks for typed text (an input method may open) while a text field is being edited, and stops asking.
  virtual void SetTextInput(bool /*on*/) {}
};

}  // namespace engine
