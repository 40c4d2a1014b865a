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

enum class Key { Escape, P, Plus, Minus, Multiply, Divide, Left, Right, Up, Down, Space, Return, W, A, S, D, X, Other };

struct KeyEvent {
  Key key;
  bool down;
};

// Everything a backend gathered since the previous frame.
struct BackendEvents {
  std::vector<PointerEvent> pointers;
  std::vector<KeyEvent> keys;
  bool quit = false;
  std::optional<bool> background;  // set when the app went to (true) or came back from (false) the background
};

}  // namespace engine
