#include "frame/RoundRecorder.h"

#include <utility>

#include "engine/replay/Recorder.h"
#include "engine/replay/RecordingCodec.h"
#include "engine/runtime/Engine.h"
#include "frame/GameScene.h"
#include "library/InstanceHolder.h"
#include "shared/GameSharedInfo.h"
#include "shared/RoundChoices.h"

namespace game {

using gamelib::InstanceHolder;

RoundRecorder::RoundRecorder() = default;
RoundRecorder::~RoundRecorder() = default;

void RoundRecorder::Awake() { InstanceHolder<RoundRecorder>::SetInstance(this); }

void RoundRecorder::OnDestroy() {
  // A round taken in the last step still reaches the history, without its replay.
  if (auto taken = std::exchange(taken_, nullptr)) taken({});
  Drop();
  InstanceHolder<RoundRecorder>::ClearInstance(this);
}

std::optional<bool> RoundRecorder::RoundBegins(GameScene& scene) {
  auto* self = InstanceHolder<RoundRecorder>::Instance();
  return self ? self->Begin(scene) : std::nullopt;
}

void RoundRecorder::TakeRound(const std::string& game, const std::string& mode, Taken taken) {
  if (auto* self = InstanceHolder<RoundRecorder>::Instance())
    self->Take(game, mode, std::move(taken));
  else if (taken)
    taken({});
}

void RoundRecorder::Drop() {
  if (!recorder_) return;
  recorder_.reset();
  engine().SetStepTap(nullptr);
}

std::optional<bool> RoundRecorder::Begin(GameScene& scene) {
  // A round left before its end (the exit question, a retry) is none the history takes.
  if (auto taken = std::exchange(taken_, nullptr)) taken({});
  Drop();
  if (auto begins = std::exchange(replayBegins, nullptr)) {
    begins();
    return replayFirstStep;
  }
  // A whole run recorded or replayed holds the engine's input: its rounds are in that recording already.
  if (engine().CurrentStepTap()) return std::nullopt;
  scene_ = &scene;
  engine::RecordingHeader start = header;
  start.seed = engine().Seed();
  start.stepSeconds = engine().backend().FrameSeconds();
  engine::RoundStart round;
  if (auto* info = InstanceHolder<concent::GameSharedInfo>::Instance())
    round.setup = concent::RoundChoices::Of(*info).ToString();
  round.random = engine().random().GetState();
  start.round = std::move(round);
  recorder_ = std::make_unique<engine::Recorder>(engine(), std::move(start));
  began_ = engine().FrameCount();
  // The recorder hears the engine through this, which ends it at the end of the round's last step.
  engine().SetStepTap(this);
  return std::nullopt;
}

void RoundRecorder::Take(const std::string& game, const std::string& mode, Taken taken) {
  if (!recorder_ || taken_) {
    if (taken) taken({});
    return;
  }
  named_.game = game;
  named_.mode = mode;
  taken_ = taken ? std::move(taken) : [](std::string) {};
}

void RoundRecorder::OnInput(std::int64_t step, engine::BackendEvents& input) {
  if (recorder_) recorder_->OnInput(step, input);
}

void RoundRecorder::OnStepEnd(std::int64_t step) {
  // The step the round began in is the one before the recording's first.
  if (!recorder_ || step <= began_) return;
  recorder_->OnStepEnd(step);
  if (!taken_) return;
  engine::Recording recording = recorder_->Finish();
  Drop();
  engine::RoundStart& round = *recording.header.round;
  round.game = named_.game;
  round.mode = named_.mode;
  if (auto choices = concent::RoundChoices::Parse(round.setup); choices && scene_) {
    choices->firstStepCounted = scene_->FirstStepCounted();
    round.setup = choices->ToString();
  }
  std::exchange(taken_, nullptr)(engine::RecordingCodec::Encode(recording));
}

}  // namespace game
