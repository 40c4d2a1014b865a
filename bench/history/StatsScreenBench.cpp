#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "app/layout/AppLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/media/SoftwareCanvas.h"
#include "engine/runtime/Engine.h"
#include "history/FullHistory.h"
#include "results/SceneStats.h"
#include "support/BenchEngine.h"

namespace {

// The whole program on its title screen, its score database the full history of 100,000 rounds.
struct ProgramOnFullHistory {
  ProgramOnFullHistory() {
    const std::filesystem::path data = bench::BenchFolder() / "screen";
    std::filesystem::create_directories(data / "numbrook");
    std::filesystem::copy_file(bench::FullDatabase(), data / "numbrook" / "scores.db",
                               std::filesystem::copy_options::overwrite_existing);
    ::setenv("XDG_DATA_HOME", data.c_str(), 1);
    eng = bench::MakeHeadlessEngine("numbrook-bench-stats-settings");
    app::layout::BuildApp(eng->world(), {});
    for (int i = 0; i < 30; ++i) eng->Step();
    stats = eng->world().Find("SceneStats")->GetComponent<concent::SceneStats>();
  }
  std::unique_ptr<engine::Engine> eng;
  concent::SceneStats* stats = nullptr;
};

// Opening the statistics screen: the tap, the frame that reads the history on the store's thread and fills
// the page (the quiz's, with its chart and bars), and (`drawn`) that frame drawn in software at the default
// window size.
void BM_OpenTheStatsScreenOn100kRounds(benchmark::State& state, bool drawn) {
  ProgramOnFullHistory program;
  engine::SoftwareCanvas canvas(540, 960);
  for (auto _ : state) {
    program.stats->Open();
    program.eng->Step();
    if (drawn) canvas.Draw([&](engine::Renderer& r) { program.eng->Draw(r); });
    state.PauseTiming();
    if (!program.stats->Page() || program.stats->Page()->rounds == 0) state.SkipWithError("no page was read");
    program.stats->Close();
    program.eng->Step();
    state.ResumeTiming();
  }
}
BENCHMARK_CAPTURE(BM_OpenTheStatsScreenOn100kRounds, drawn, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenTheStatsScreenOn100kRounds, undrawn, false)->Unit(benchmark::kMillisecond);

// A frame of the open screen after the first: nothing read, its texts cached.
void BM_StatsScreenFrameOn100kRounds(benchmark::State& state) {
  ProgramOnFullHistory program;
  engine::SoftwareCanvas canvas(540, 960);
  program.stats->Open();
  program.eng->Step();
  program.eng->Step();
  for (auto _ : state) {
    program.eng->Step();
    canvas.Draw([&](engine::Renderer& r) { program.eng->Draw(r); });
  }
}
BENCHMARK(BM_StatsScreenFrameOn100kRounds)->Unit(benchmark::kMillisecond);

}  // namespace
