/*
 * Checks how SdlGamepads turns SDL's controller events into the engine's own, using a virtual
 * controller. Plug attaches the device, a test sets raw button or axis values on the joystick, and
 * Pump runs SDL's queue through Translate and returns what came out. The device index links the
 * helpers and is -1 while nothing is attached. A test has to pump once after Plug before it
 * touches the joystick, because the pad is opened during that pump.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/sdl/SdlGamepads.h"

namespace engine {
namespace {

// SDL's virtual controller stands in for a pad plugged into the machine: it needs no display and no device.
class SdlGamepadsTest : public ::testing::Test {
 protected:
  void SetUp() override { pads.emplace(); }
  void TearDown() override {
    // A test that has already detached its device sets the index back to -1, so it is not detached
    // twice.
    if (device >= 0) SDL_JoystickDetachVirtual(device);
    pads.reset();
  }

  void Plug() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    device = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(device, 0) << SDL_GetError();
  }
  // SDL finds only opened joysticks by instance id, so this is null until a Pump has let pads open
  // the device.
  SDL_Joystick* Joystick() const { return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device)); }
  // What SDL told since the last look, as the backend passes it on.
  BackendEvents Pump() {
    // Setting a virtual button or axis only stores a value; this update compares it with the last
    // state and queues the events polled below.
    SDL_GameControllerUpdate();
    BackendEvents out;
    for (SDL_Event e; SDL_PollEvent(&e);) pads->Translate(e, out);
    return out;
  }

  std::optional<SdlGamepads> pads;
  int device = -1;
};

TEST_F(SdlGamepadsTest, APadPluggedInIsOpenedAndItsButtonsAndStickBecomeTheEnginesEvents) {
  Plug();
  ASSERT_EQ(Pump().padsPluggedIn, 1);
  EXPECT_EQ(pads->OpenCount(), 1);
  ASSERT_NE(Joystick(), nullptr);

  const struct {
    SDL_GameControllerButton sdl;
    PadButton button;
  } buttons[] = {{SDL_CONTROLLER_BUTTON_A, PadButton::A},
                 {SDL_CONTROLLER_BUTTON_B, PadButton::B},
                 {SDL_CONTROLLER_BUTTON_X, PadButton::X},
                 {SDL_CONTROLLER_BUTTON_Y, PadButton::Y},
                 {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back},
                 {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
                 {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::DpadUp},
                 {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::DpadDown},
                 {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::DpadLeft},
                 {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::DpadRight}};
  for (const auto& b : buttons) {
    SDL_JoystickSetVirtualButton(Joystick(), b.sdl, 1);
    BackendEvents down = Pump();
    // Exactly one event per change; the assert also guards the [0] below.
    ASSERT_EQ(down.padButtons.size(), 1u) << SDL_GameControllerGetStringForButton(b.sdl);
    EXPECT_EQ(down.padButtons[0].button, b.button);
    EXPECT_TRUE(down.padButtons[0].down);
    SDL_JoystickSetVirtualButton(Joystick(), b.sdl, 0);
    BackendEvents up = Pump();
    ASSERT_EQ(up.padButtons.size(), 1u);
    EXPECT_FALSE(up.padButtons[0].down);
  }
  SDL_JoystickSetVirtualButton(Joystick(), SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 1);
  EXPECT_TRUE(Pump().padButtons.empty()) << "a button no game uses says nothing";

  const struct {
    SDL_GameControllerAxis sdl;
    Sint16 value;
    // Empty when the axis should give no event.
    std::optional<PadAxisEvent> event;
  } axes[] = {{SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX, PadAxisEvent{PadAxis::LeftX, 1}},
              {SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MIN, PadAxisEvent{PadAxis::LeftX, -1}},
              {SDL_CONTROLLER_AXIS_LEFTY, 16384, PadAxisEvent{PadAxis::LeftY, 16384.f / SDL_JOYSTICK_AXIS_MAX}},
              {SDL_CONTROLLER_AXIS_RIGHTX, 20000, std::nullopt}};
  // Values stay set between rows, so the size check also shows that an axis left unmoved is not
  // reported again. The minimum, -32768, must give exactly -1, though dividing it by 32767 would
  // give about -1.00003.
  for (const auto& a : axes) {
    SDL_JoystickSetVirtualAxis(Joystick(), a.sdl, a.value);
    BackendEvents moved = Pump();
    ASSERT_EQ(moved.padAxes.size(), a.event ? 1u : 0u) << SDL_GameControllerGetStringForAxis(a.sdl);
    if (!a.event) continue;
    EXPECT_EQ(moved.padAxes[0].axis, a.event->axis);
    EXPECT_FLOAT_EQ(moved.padAxes[0].value, a.event->value);
  }
}

TEST_F(SdlGamepadsTest, APadPulledOutIsClosedAndToldOnce) {
  Plug();
  // Opens the pad and uses up the plug-in event, so the later Pump counts only the removal.
  Pump();
  ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0) << SDL_GetError();
  device = -1;
  BackendEvents out = Pump();
  EXPECT_EQ(out.padsPluggedOut, 1);
  EXPECT_EQ(out.padsPluggedIn, 0);
  EXPECT_EQ(pads->OpenCount(), 0);
}

}  // namespace
}  // namespace engine
