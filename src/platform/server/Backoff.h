#pragma once

#include <chrono>
#include <cstdint>
#include <random>

namespace platform {

// How long to wait before trying a server again: twice as long after each failure, from `first` up to
// `most`, each wait drawn between half and the whole of that, so that many copies that lost the server
// together do not come back in step.
class Backoff {
 public:
  using Duration = std::chrono::milliseconds;

  Backoff(Duration first, Duration most, std::uint64_t seed);

  // The wait after one more failure.
  Duration Next();
  // After a success: the next failure waits `first` again.
  void Reset() { failures_ = 0; }

 private:
  Duration first_;
  Duration most_;
  int failures_ = 0;
  std::mt19937_64 random_;
};

}  // namespace platform
