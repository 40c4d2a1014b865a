/*
 * Names the kinds of games service and the two sign-in states.
 */
#pragma once

namespace gamelib {

enum class eSocialType { NONE = 0, GAMECENTER = 1, GOOGLEPLAYGAMES = 2 };
enum class eLoginState { INVALID = 0, LOGIN = 1 };

}  // namespace gamelib
