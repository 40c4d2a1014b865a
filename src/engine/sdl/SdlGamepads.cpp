/*
 * Opens game controllers as SDL announces them and turns their button and axis events into the
 * engine's. Open controllers are kept by instance id, the number SDL also gives when one is
 * removed, so each is closed once, on removal or in the destructor. Events from all pads go into
 * the same lists with no mark of which pad sent them. Translate answers true for the controller
 * events it handles, even when a button or axis has no use here, so that the caller can skip its
 * other translators.
 */
#include "engine/sdl/SdlGamepads.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

SdlGamepads::SdlGamepads() {
  // SDL counts the starts of a subsystem, so ready_ records whether the destructor owes a matching
  // quit.
  ready_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!ready_) Log::InfoFormat("gamepad: no controller support ({0})", SDL_GetError());
}

SdlGamepads::~SdlGamepads() {
  // Controllers are closed while the subsystem is still up, as quitting it may free what these
  // pointers refer to.
  for (auto& [id, controller] : open_) SDL_GameControllerClose(controller);
  if (ready_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlGamepads::Translate(const SDL_Event& event, BackendEvents& out) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      Add(event.cdevice.which, out);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      Remove(event.cdevice.which, out);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (auto button = MapButton(static_cast<SDL_GameControllerButton>(event.cbutton.button)))
        out.padButtons.push_back({*button, event.type == SDL_CONTROLLERBUTTONDOWN});
      return true;
    case SDL_CONTROLLERAXISMOTION:
      if (auto axis = MapAxis(static_cast<SDL_GameControllerAxis>(event.caxis.axis)))
        out.padAxes.push_back({*axis, AxisValue(event.caxis.value)});
      return true;
    default:
      return false;
  }
}

// SDL tells of the pads already there when it starts, and may tell of one twice: each is opened once.
void SdlGamepads::Add(int deviceIndex, BackendEvents& out) {
  // An added event carries a device index, which can shift as pads come and go, so it is turned
  // into the lasting instance id before the lookup.
  if (open_.contains(SDL_JoystickGetDeviceInstanceID(deviceIndex))) return;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) {
    Log::InfoFormat("gamepad: cannot open a controller ({0})", SDL_GetError());
    return;
  }
  open_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller))] = controller;
  Log::InfoFormat("gamepad: {0} plugged in",
                  SDL_GameControllerName(controller) ? SDL_GameControllerName(controller) : "a controller");
  ++out.padsPluggedIn;
}

void SdlGamepads::Remove(SDL_JoystickID id, BackendEvents& out) {
  auto it = open_.find(id);
  // A pad that could not be opened was never counted as plugged in, so its removal is not counted
  // either.
  if (it == open_.end()) return;
  SDL_GameControllerClose(it->second);
  open_.erase(it);
  Log::Info("gamepad: a controller was pulled out");
  ++out.padsPluggedOut;
}

std::optional<PadButton> SdlGamepads::MapButton(SDL_GameControllerButton button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B:
      return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X:
      return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y:
      return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK:
      return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_START:
      return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return PadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return PadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return PadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return PadButton::DpadRight;
    default:
      return std::nullopt;
  }
}

// Just the left stick is passed on; other axes give nullopt, and Translate drops their motion.
std::optional<PadAxis> SdlGamepads::MapAxis(SDL_GameControllerAxis axis) {
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      return PadAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY:
      return PadAxis::LeftY;
    default:
      return std::nullopt;
  }
}

float SdlGamepads::AxisValue(Sint16 value) {
  // The range is lopsided: 32767 gives exactly 1, but -32768 / 32767 falls just below -1 and is
  // clamped.
  return std::max(-1.0f, static_cast<float>(value) / SDL_JOYSTICK_AXIS_MAX);
}

}  // namespace engine
