/*
 * Feeds a recording to the engine through its step tap. OnInput swaps the live input for the
 * recorded one, and OnStepEnd compares the state hash and moves on. Both look at the entry next_
 * points to, which only OnStepEnd advances.
 */
#include "engine/replay/Replayer.h"

#include "engine/runtime/Engine.h"

namespace engine {

Replayer::Replayer(Engine& engine, Recording recording)
    : engine_(engine), before_(engine.FrameCount()), recording_(std::move(recording)) {
  engine_.SetStepTap(this);
}

Replayer::~Replayer() { engine_.SetStepTap(nullptr); }

void Replayer::OnInput(std::int64_t step, BackendEvents& input) {
  live_ = std::move(input);
  input = {};
  const std::int64_t at = step - before_;
  // Steps without an entry keep the empty input set above.
  if (next_ < recording_.steps.size() && recording_.steps[next_].step == at) input = recording_.steps[next_].input;
  input.quit = input.quit || live_.quit;
}

void Replayer::OnStepEnd(std::int64_t step) {
  played_ = step - before_;
  if (next_ >= recording_.steps.size() || recording_.steps[next_].step != played_) return;
  // Moves on even without a check or after a mismatch, or later input would never be reached.
  const std::optional<std::uint64_t> check = recording_.steps[next_++].check;
  if (!check || mismatch_) return;
  if (*check == hash_.Take(engine_.random(), engine_.time().timeScale, played_))
    matched_ = played_;
  else
    mismatch_ = played_;
}

}  // namespace engine
