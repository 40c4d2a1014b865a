#pragma once

#include <optional>
#include <vector>

#include "engine/math/Vec2.h"

namespace engine {

enum class PointerPhase { Down, Move, Up };

struct PointerEvent {
  PointerPhase phase;
  Vec2 pos;              // canvas coordinates
  bool byFocus = false;  // the focus ring pressing a control for a key or a pad button, not the player's finger
};

// Recordings keep keys, pad buttons and axes by their number here: a new one goes last, and StepCodec's
// bound for it moves with it.
enum class Key {
  Escape,
  P,
  Plus,
  Minus,
  Multiply,
  Divide,
  Left,
  Right,
  Up,
  Down,
  Space,
  Return,
  W,
  A,
  S,
  D,
  X,
  Tab,
  BackTab,  // Shift+Tab
  F1,
  R,
  Y,
  N,
  U,
  V,
  Other
};

// A mouse wheel turn or a two-finger scroll over `pos`; positive `dy` moves the content up, in canvas units.
struct ScrollEvent {
  Vec2 pos;
  float dy;
};

struct KeyEvent {
  Key key;
  bool down;
};

// The game controller's buttons the games use, named by where they sit on the pad (A the bottom face button).
enum class PadButton { A, B, X, Y, Back, Start, DpadUp, DpadDown, DpadLeft, DpadRight };

enum class PadAxis { LeftX, LeftY };

struct PadButtonEvent {
  PadButton button;
  bool down;
};

// -1 (left, up) to 1 (right, down).
struct PadAxisEvent {
  PadAxis axis;
  float value;
};

// Everything a backend gathered since the previous frame.
struct BackendEvents {
  std::vector<PointerEvent> pointers;
  std::vector<KeyEvent> keys;
  std::vector<ScrollEvent> scrolls;
  std::vector<PadButtonEvent> padButtons;
  std::vector<PadAxisEvent> padAxes;
  int padsPluggedIn = 0;
  int padsPluggedOut = 0;
  bool quit = false;
  std::optional<bool> background;  // set when the app went to (true) or came back from (false) the background
};

}  // namespace engine
