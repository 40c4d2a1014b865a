#pragma once

#include <cstdint>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/replay/Fnv1a.h"

namespace engine {

// A fingerprint of the play from one check to the next: the random generator, the step, whether the game's
// clock runs, and the log lines the games write of their play (each question, deal, enemy, castle hit, stage
// and round's end). A replay that does what the recording did has the same at the same steps.
class StateHash {
 public:
  StateHash();
  ~StateHash();
  StateHash(const StateHash&) = delete;
  StateHash& operator=(const StateHash&) = delete;

  // The hash at `step` (counted from where the recording began), of the lines since the last call.
  std::uint64_t Take(const Random& random, double timeScale, std::int64_t step);
  static bool IsPlayLine(const std::string& line);

 private:
  std::mutex mutex_;  // lines may come from other threads
  Fnv1a lines_;
  Log::ListenerId listener_;
};

}  // namespace engine
