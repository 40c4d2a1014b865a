/*
 * Screen identifiers; the first four values index SceneManager's table.
 */
#pragma once

#include <cstdint>

namespace game {

enum class eSceneType : std::int32_t { TITLE = 0, SELECT = 1, GAME = 2, CONFIG = 3, MAX = 4, NONE = 5 };

const char* SceneTypeName(eSceneType type);

}  // namespace game
