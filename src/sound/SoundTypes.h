#pragma once

#include <array>
#include <string>

namespace gamelib {

enum class eSoundType { SE = 0, BGM = 1, MAX = 2 };

// Effect keys. Effects and music share one key space; music starts at 100.
enum class SE { decision = 0, select = 1, cancel = 2, gamefinish = 3, gamestart = 4, card = 5, incorrect = 6 };

enum class BGM {
  bgm_00 = 100,
  bgm_01 = 101,
  bgm_02 = 102,
  bgm_03 = 103,
  bgm_04 = 104,
  bgm_05 = 105,
  bgm_06 = 106,
  bgm_07 = 107
};

// Every key in declaration order; each key's name is also its sound's resource name.
inline constexpr std::array<SE, 7> kAllSe{SE::decision,  SE::select, SE::cancel,   SE::gamefinish,
                                          SE::gamestart, SE::card,   SE::incorrect};
inline constexpr std::array<BGM, 8> kAllBgm{BGM::bgm_00, BGM::bgm_01, BGM::bgm_02, BGM::bgm_03,
                                            BGM::bgm_04, BGM::bgm_05, BGM::bgm_06, BGM::bgm_07};

// "decision", "bgm_03", ...; empty for a key that names no sound.
std::string SoundKeyName(int key);
inline std::string SoundKeyName(SE key) { return SoundKeyName(static_cast<int>(key)); }
inline std::string SoundKeyName(BGM key) { return SoundKeyName(static_cast<int>(key)); }

}  // namespace gamelib
