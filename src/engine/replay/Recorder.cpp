#include "engine/replay/Recorder.h"

#include "engine/core/RegularFile.h"
#include "engine/replay/RecordingCodec.h"
#include "engine/replay/StepCodec.h"
#include "engine/runtime/Engine.h"

namespace engine {

Recorder::Recorder(Engine& engine, RecordingHeader header) : engine_(engine), before_(engine.FrameCount()) {
  recording_.header = std::move(header);
  // A round's checks and its steps of input fit without growing the list in the middle of play.
  recording_.steps.reserve(kReservedSteps);
  engine_.SetStepTap(this);
}

Recorder::~Recorder() {
  if (!finished_) engine_.SetStepTap(nullptr);
}

RecordedStep& Recorder::At(std::int64_t step) {
  if (recording_.steps.empty() || recording_.steps.back().step != step) recording_.steps.push_back({step, {}, {}});
  return recording_.steps.back();
}

void Recorder::OnInput(std::int64_t step, BackendEvents& input) {
  RecordedStep entry{step - before_, input, {}};
  if (StepCodec::HasContent(entry)) recording_.steps.push_back(std::move(entry));
}

void Recorder::OnStepEnd(std::int64_t step) {
  const std::int64_t at = step - before_;
  if (at <= 0) return;  // the step this recorder was made in began before it: not the recording's
  recording_.totalSteps = at;
  if (at % kCheckEvery == 0) At(at).check = hash_.Take(engine_.random(), engine_.time().timeScale, at);
}

Recording Recorder::Finish() {
  if (!finished_) {
    engine_.SetStepTap(nullptr);
    finished_ = true;
    const std::int64_t last = recording_.totalSteps;
    if (last > 0 && !At(last).check) At(last).check = hash_.Take(engine_.random(), engine_.time().timeScale, last);
  }
  return recording_;
}

WriteResult Recorder::Save(const std::string& path) {
  return RegularFile::Replace(path, RecordingCodec::Encode(Finish()));
}

}  // namespace engine
