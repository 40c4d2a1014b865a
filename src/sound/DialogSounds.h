#pragma once

#include <functional>

namespace game {

// The dialog's button sounds, apart from the dialog so that the sound set-up can fill them in without
// knowing the dialog (which sits above the sound cues and uses them).
struct DialogSounds {
  std::function<void()> PlayYesSE, PlayNoSE;
};

}  // namespace game
