#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/layout/AppLayout.h"
#include "engine/core/Log.h"
#include "engine/replay/Recorder.h"
#include "engine/replay/RecordingCodec.h"
#include "engine/replay/Replayer.h"
#include "support/BenchEngine.h"

namespace {

constexpr int kRoundSteps = 3600;                  // 60 s at 1/60 s
constexpr int kRecordedSteps = kRoundSteps + 300;  // the title before, the result after

// Every run's scores go to a folder of the benchmark's own.
void KeepScoresApart() {
  const auto data = std::filesystem::temp_directory_path() / "numbrook-bench-replay";
  ::setenv("XDG_DATA_HOME", data.c_str(), 1);
}

// A 60 s quiz round as a player plays it, recorded: the start tapped, then each question answered a second
// after it is asked by a tap on the operator that its log line names.
engine::Recording RecordQuizRound() {
  KeepScoresApart();
  auto eng = bench::MakeHeadlessEngine("numbrook-bench-replay-settings");
  int pending = -1;
  const auto listener = engine::Log::AddListener([&](engine::LogLevel, const std::string& text) {
    char op = 0;
    int l = 0, r = 0, a = 0;
    if (std::sscanf(text.c_str(), "exp:%d %c %d ans:%d", &l, &op, &r, &a) == 4)
      pending = static_cast<int>(std::string("+-*/").find(op));
  });
  engine::Recorder recorder(*eng, {});
  app::layout::BuildApp(eng->world(), {});
  static const char* const kButtons[] = {"ButtonPlus", "ButtonMinus", "ButtonMul", "ButtonDiv"};
  auto tap = [&](const char* name) {
    const engine::Vec2 at = eng->world().Find(name)->WorldRect().Center();
    eng->QueuePointer({engine::PointerPhase::Down, at});
    eng->QueuePointer({engine::PointerPhase::Up, at});
  };
  for (int step = 1, thought = 0; step <= kRecordedSteps; ++step) {
    if (step == 30) tap("SceneTitle/TapToStart");
    if (pending >= 0 && ++thought >= 60) {
      tap(kButtons[pending]);
      pending = -1;
      thought = 0;
    }
    eng->Step();
  }
  engine::Log::RemoveListener(listener);
  return recorder.Finish();
}

// The recorded round replayed headless, building the screens not counted: "play_x" is how many times faster
// than real time the steps run.
void BM_ReplayQuizRound(benchmark::State& state) {
  static const engine::Recording recording = RecordQuizRound();
  state.counters["bytes"] = static_cast<double>(engine::RecordingCodec::Encode(recording).size());
  for (auto _ : state) {
    state.PauseTiming();
    KeepScoresApart();
    auto eng = bench::MakeHeadlessEngine("numbrook-bench-replay-settings");
    engine::Replayer replayer(*eng, recording);
    app::layout::BuildApp(eng->world(), {});
    state.ResumeTiming();
    while (!replayer.Done()) eng->Step();
    if (replayer.MismatchStep()) state.SkipWithError("the replay stopped matching its recording");
    state.PauseTiming();
    eng.reset();
    state.ResumeTiming();
  }
  state.counters["play_x"] = benchmark::Counter(static_cast<double>(recording.totalSteps) / 60.0 * state.iterations(),
                                                benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReplayQuizRound)->Unit(benchmark::kMillisecond);

// What recording costs a step over a minute of play, apart from the play itself: each step's input kept (a tap
// a second), a question line hashed a second, a check every five seconds, and the minute written out.
void BM_RecordMinute(benchmark::State& state) {
  auto eng = bench::MakeHeadlessEngine("numbrook-bench-record-settings");
  for (auto _ : state) {
    engine::Recorder recorder(*eng, {});
    for (std::int64_t step = 1; step <= kRoundSteps; ++step) {
      engine::BackendEvents input;
      if (step % 60 == 0) {
        input.pointers = {{engine::PointerPhase::Down, {300, 1500}}, {engine::PointerPhase::Up, {300, 1500}}};
        engine::Log::Info("exp:37 / 5 ans:7");
      }
      recorder.OnInput(step, input);
      recorder.OnStepEnd(step);
    }
    benchmark::DoNotOptimize(engine::RecordingCodec::Encode(recorder.Finish()));
  }
  state.counters["us_per_step"] = benchmark::Counter(
      kRoundSteps * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RecordMinute)->Unit(benchmark::kMillisecond);

}  // namespace
