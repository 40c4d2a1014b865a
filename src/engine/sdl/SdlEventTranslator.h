#pragma once

#include <SDL.h>

#include <map>

#include "engine/backend/InputEvents.h"
#include "engine/media/CanvasMapping.h"

namespace engine {

// Turns SDL events into the engine's: the mouse as a finger (moves reported while pressed), its wheel, the
// keys the games use, typed text and an input method's composition, quitting, and the window going to or coming
// back from the background.
class SdlEventTranslator {
 public:
  // `mapping` fits the canvas to the renderer's output; `pixelRatio` is output pixels per window unit
  // (above 1 on high-density screens), since mouse positions come in window units.
  void SetMapping(const CanvasMapping& mapping, float pixelRatio);
  // Adds what `event` means to `out`; true when it asks to toggle full screen (F11, Alt+Enter).
  bool Translate(const SDL_Event& event, BackendEvents& out);

  static Key MapKey(SDL_Keycode key, Uint16 modifiers);

 private:
  void AddPointer(PointerPhase phase, int x, int y, BackendEvents& out);
  void AddScroll(const SDL_MouseWheelEvent& event, BackendEvents& out);
  bool AddKey(const SDL_KeyboardEvent& event, BackendEvents& out);
  void AddWindow(const SDL_WindowEvent& event, BackendEvents& out);
  void SetBackground(bool background, BackendEvents& out);

  CanvasMapping mapping_;
  float pixelRatio_ = 1;
  bool held_ = false;
  bool background_ = false;
  // What each held key meant when it went down, so its release reports the same key even if Shift was let
  // go first.
  std::map<SDL_Scancode, Key> down_;
};

}  // namespace engine
