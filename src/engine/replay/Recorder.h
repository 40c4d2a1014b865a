#pragma once

#include <string>

#include "engine/core/WriteResult.h"
#include "engine/replay/Recording.h"
#include "engine/replay/StateHash.h"
#include "engine/runtime/StepTap.h"

namespace engine {

class Engine;

// Records the input of every step from the engine's next one on, with a state hash every few seconds, until
// Finish. Steps count from 1 at the first one recorded, so a recording may begin at a round as well as at
// the program's start.
class Recorder : public StepTap {
 public:
  static constexpr std::int64_t kCheckEvery = 300;
  static constexpr std::size_t kReservedSteps = 512;

  Recorder(Engine& engine, RecordingHeader header);
  ~Recorder() override;
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  void OnInput(std::int64_t step, BackendEvents& input) override;
  void OnStepEnd(std::int64_t step) override;

  // Stops recording (the last step gets a check of its own) and gives the whole recording.
  Recording Finish();
  // Finish, then the recording written to `path`.
  WriteResult Save(const std::string& path);

 private:
  RecordedStep& At(std::int64_t step);

  Engine& engine_;
  std::int64_t before_;  // the engine's frame count before the first recorded step
  Recording recording_;
  StateHash hash_;
  bool finished_ = false;
};

}  // namespace engine
