#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/InputEvents.h"
#include "engine/settings/SettingsStore.h"

namespace engine {

// Where a recording begins. A run's recording begins with the program; a round's begins when the round does,
// with what the round was started with and the random generator as it stood then.
struct RoundStart {
  std::string game;   // the game's --game name
  std::string mode;   // its difficulty and mode, or its own set-up, as the game names them
  std::string setup;  // anything else the round began with (a practice set-up, a stage, a board size)
  std::array<std::uint32_t, 4> random{};
};

struct RecordingHeader {
  std::string programVersion;
  std::uint64_t seed = 1;
  double stepSeconds = 1.0 / 60;
  // The command line's choices that change play ("game", "stage", "device-lang", ...), by option name.
  std::map<std::string, std::string> options;
  // Every stored setting as it was when the recording began.
  std::map<std::string, SettingsStore::Value> settings;
  std::optional<RoundStart> round;  // empty: from the program's start
};

// The input one step took, and the state hash checked after it.
struct RecordedStep {
  std::int64_t step = 0;  // the frame count of the step, from 1
  BackendEvents input;
  std::optional<std::uint64_t> check;
};

// A whole recording: only the steps that took input or carry a check are kept; the rest took none.
struct Recording {
  static constexpr std::uint32_t kFormatVersion = 1;

  std::uint32_t formatVersion = kFormatVersion;
  RecordingHeader header;
  std::vector<RecordedStep> steps;  // in step order
  std::int64_t totalSteps = 0;      // where the recording ended
};

}  // namespace engine
