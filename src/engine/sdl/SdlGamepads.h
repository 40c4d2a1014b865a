#pragma once

#include <SDL.h>

#include <map>
#include <optional>

#include "engine/backend/InputEvents.h"

namespace engine {

// Game controllers, plugged in and pulled out while the game runs: each is opened as it arrives and closed as it
// goes, and its buttons and left stick become the engine's pad events. A machine where SDL finds no controller
// support plays on without pads.
class SdlGamepads {
 public:
  SdlGamepads();
  ~SdlGamepads();
  SdlGamepads(const SdlGamepads&) = delete;
  SdlGamepads& operator=(const SdlGamepads&) = delete;

  // Adds what `event` means to `out`; false when it is no controller's.
  bool Translate(const SDL_Event& event, BackendEvents& out);
  int OpenCount() const { return static_cast<int>(open_.size()); }

  // The engine's name for a button or axis the games use, or nothing.
  static std::optional<PadButton> MapButton(SDL_GameControllerButton button);
  static std::optional<PadAxis> MapAxis(SDL_GameControllerAxis axis);
  // -1 to 1 from SDL's -32768 to 32767.
  static float AxisValue(Sint16 value);

 private:
  void Add(int deviceIndex, BackendEvents& out);
  void Remove(SDL_JoystickID id, BackendEvents& out);

  bool ready_ = false;
  std::map<SDL_JoystickID, SDL_GameController*> open_;
};

}  // namespace engine
