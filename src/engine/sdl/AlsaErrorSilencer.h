#pragma once

namespace engine {

// Keeps libasound from printing error lines of its own while this lives: without a sound card it writes
// eight of them while SDL looks for a device, and the mixer's one warning already says what a player needs.
// libasound is looked up at run time, as SDL may load it: where it is missing there is nothing to silence.
class AlsaErrorSilencer {
 public:
  AlsaErrorSilencer();
  ~AlsaErrorSilencer();
  AlsaErrorSilencer(const AlsaErrorSilencer&) = delete;
  AlsaErrorSilencer& operator=(const AlsaErrorSilencer&) = delete;

 private:
  void* library_;
};

}  // namespace engine
