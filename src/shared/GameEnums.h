#pragma once

#include <cstdint>

namespace concent {

enum class eGameDifficulty : std::int32_t { EASY = 0, NORMAL = 1, HARD = 2, RANDOM = 3 };
enum class eGameModeSelect : std::int32_t { NORMAL = 0, MIN_1 = 1, MIN_3 = 2, MIN_5 = 3 };
enum class eGameMode : std::int32_t { NONE = 0, ONE_MATCH = 1, TIME_LIMIT = 2 };
enum class eGameTime : std::int32_t { NONE = 0, MIN_1 = 1, MIN_3 = 2, MIN_5 = 3 };
// The leaderboards a game sends its scores to: none, one (a game that ignores the mode-select choices), or one
// per difficulty and mode.
enum class eScoreBoards : std::int32_t { NONE = 0, ONE = 1, PER_CHOICE = 2 };
enum class eLangType : std::int32_t { EN = 0, JP = 1, MAX = 2 };

// The platform's language numbers that the game itself uses.
namespace Language {
constexpr int English = 10;
constexpr int Japanese = 22;
constexpr int Unknown = 42;
}  // namespace Language

}  // namespace concent
