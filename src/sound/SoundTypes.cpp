/*
 * Turns a sound key into the name that also finds its resource.
 */
#include "sound/SoundTypes.h"

namespace gamelib {

std::string SoundKeyName(int key) {
  // Indexed by key, so the order must follow the SE values.
  static constexpr const char* kSeNames[] = {"decision",  "select", "cancel",   "gamefinish",
                                             "gamestart", "card",   "incorrect"};
  constexpr int kSeCount = static_cast<int>(kAllSe.size());
  constexpr int kFirstBgm = static_cast<int>(BGM::bgm_00);
  constexpr int kBgmCount = static_cast<int>(kAllBgm.size());
  if (key >= 0 && key < kSeCount) return kSeNames[key];
  // Key 103 gives 103 - 100 = 3, so "bgm_03".
  if (key >= kFirstBgm && key < kFirstBgm + kBgmCount) return "bgm_0" + std::to_string(key - kFirstBgm);
  return {};
}

}  // namespace gamelib
