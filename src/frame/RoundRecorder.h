#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/replay/Recording.h"
#include "engine/runtime/StepTap.h"

namespace engine {
class Recorder;
}

namespace game {

class GameScene;

// Records each round from its start: the round's choices and the random generator as they stood, then every
// step's input to the end of the step in which the round is taken for the play history, which keeps a best
// one as its replay. A round that a replay plays begins from the replay instead (`replayBegins`).
class RoundRecorder : public engine::Component, private engine::StepTap {
 public:
  using Taken = std::function<void(std::string bytes)>;

  // What every recording says of the program (its version); set by the program.
  engine::RecordingHeader header;
  // Set while a replay is about to play: the next round's start calls it, once, in place of a recording,
  // and takes from `replayFirstStep` whether its first step counts.
  std::function<void()> replayBegins;
  bool replayFirstStep = false;

  RoundRecorder();
  ~RoundRecorder() override;
  void Awake() override;
  void OnDestroy() override;

  // Every game's round calls it as it begins (GameScene::BeginRound): recording starts with the next step.
  // A round that a replay plays hears whether its first step counts to its play time.
  static std::optional<bool> RoundBegins(GameScene& scene);
  // Ends the recording of the round under way with the step under way, under the game and mode the play
  // history keeps the round by, and hands its bytes to `taken` once that step has ended: then a replay checks
  // the whole step as the recording did. Empty bytes, at once, when none is under way (the engine's input is
  // already recorded or replayed by the whole run's recording, or there is no recorder).
  static void TakeRound(const std::string& game, const std::string& mode, Taken taken);

 private:
  std::optional<bool> Begin(GameScene& scene);
  void Take(const std::string& game, const std::string& mode, Taken taken);
  void Drop();
  void OnInput(std::int64_t step, engine::BackendEvents& input) override;
  void OnStepEnd(std::int64_t step) override;

  std::unique_ptr<engine::Recorder> recorder_;
  // Set by Take until the step ends.
  Taken taken_;
  engine::RoundStart named_;
  engine::Ref<GameScene> scene_;
  std::int64_t began_ = 0;  // the engine's step in which the round began
};

}  // namespace game
