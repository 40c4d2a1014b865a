#include "sound/SoundJournal.h"

#include <utility>

namespace gamelib {

std::vector<SoundJournal::Entry> SoundJournal::Take() { return std::exchange(entries_, {}); }

}  // namespace gamelib
