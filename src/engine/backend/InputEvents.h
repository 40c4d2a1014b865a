#pragma once

#include <optional>
#include <vector>

#include "engine/math/Vec2.h"

namespace engine {

enum class PointerPhase { Down, Move, Up };

struct PointerEvent {
  PointerPhase phase;
  Vec2 pos;  // canvas coordinates
};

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

// Everything a backend gathered since the previous frame.
struct BackendEvents {
  std::vector<PointerEvent> pointers;
  std::vector<KeyEvent> keys;
  std::vector<ScrollEvent> scrolls;
  bool quit = false;
  std::optional<bool> background;  // set when the app went to (true) or came back from (false) the background
};

}  // namespace engine
