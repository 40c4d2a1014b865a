#pragma once

namespace concent {

// The keys of everything the game stores.
struct PrefKeys {
  static constexpr const char* LANG = "KEY_SAVE_LANG";
  static constexpr const char* INTERS_INTERVAL = "KEY_INTERS_INTERVAL";
  static constexpr const char* BGM_ON = "KEY_BGM_ON";
  static constexpr const char* SE_ON = "KEY_SE_ON";
  static constexpr const char* PUZZLE_SIDE = "KEY_PUZZLE_SIDE";
  static constexpr const char* PUZZLE_FACE = "KEY_PUZZLE_FACE";
  // The quiz's practice: whether it is chosen over the standard round, and its set-up.
  static constexpr const char* PRACTICE_ON = "KEY_PRACTICE_ON";
  static constexpr const char* PRACTICE_OPS = "KEY_PRACTICE_OPS";
  static constexpr const char* PRACTICE_MAX = "KEY_PRACTICE_MAX";
  static constexpr const char* PRACTICE_WHOLE = "KEY_PRACTICE_WHOLE";
  static constexpr const char* PRACTICE_SECONDS = "KEY_PRACTICE_SECONDS";
  // The name shown on the shared leaderboard, as the player typed it once cleaned (concent::PlayerName).
  static constexpr const char* PLAYER_NAME = "KEY_PLAYER_NAME";
};

}  // namespace concent
