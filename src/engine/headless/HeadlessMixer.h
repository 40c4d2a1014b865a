#pragma once

#include "engine/media/VoiceMixer.h"

namespace engine {

// Plays nothing, but keeps every voice's position so "is playing" ends when the clip would have.
class HeadlessMixer final : public VoiceMixer {};

}  // namespace engine
