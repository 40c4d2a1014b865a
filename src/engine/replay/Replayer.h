#pragma once

#include <cstddef>
#include <optional>

#include "engine/replay/Recording.h"
#include "engine/replay/StateHash.h"
#include "engine/runtime/StepTap.h"

namespace engine {

class Engine;

// Plays a recording's input into the engine from its next step on, in place of the window's and the
// automation's (only the window's own quit goes through), and checks the state hash where the recording did.
// The caller sets the run up as the header says (seed, step, options, settings, the round's start) before
// the first step, steps until Done, and reads why it stopped.
class Replayer : public StepTap {
 public:
  Replayer(Engine& engine, Recording recording);
  ~Replayer() override;
  Replayer(const Replayer&) = delete;
  Replayer& operator=(const Replayer&) = delete;

  void OnInput(std::int64_t step, BackendEvents& input) override;
  void OnStepEnd(std::int64_t step) override;

  const RecordingHeader& Header() const { return recording_.header; }
  std::int64_t TotalSteps() const { return recording_.totalSteps; }
  // Steps replayed so far.
  std::int64_t Played() const { return played_; }
  // The recording's end was reached, or the play stopped matching it.
  bool Done() const { return played_ >= recording_.totalSteps || mismatch_.has_value(); }
  // The step after which the state no longer matched the recording's, if it did not.
  std::optional<std::int64_t> MismatchStep() const { return mismatch_; }
  // What the player gave this step, which the recording's input replaced: a viewer inside the program reads
  // its keys (Escape to leave, a pause) from here.
  const BackendEvents& LiveInput() const { return live_; }
  // The last step whose check matched (0 before the first).
  std::int64_t LastMatch() const { return matched_; }

 private:
  Engine& engine_;
  std::int64_t before_;
  Recording recording_;
  std::size_t next_ = 0;  // the next recorded step to play
  std::int64_t played_ = 0;
  std::optional<std::int64_t> mismatch_;
  std::int64_t matched_ = 0;
  BackendEvents live_;
  StateHash hash_;
};

}  // namespace engine
