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
};

}  // namespace concent
