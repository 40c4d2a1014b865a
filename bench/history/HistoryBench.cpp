#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/runtime/Engine.h"
#include "history/FullHistory.h"
#include "library/InstanceHolder.h"
#include "platform/games/GamesService.h"
#include "platform/games/ScoreStore.h"
#include "results/HistoryManager.h"
#include "support/BenchEngine.h"

namespace {

using bench::BenchFolder;
using bench::FullDatabase;

const concent::GameKind kQuiz{"quiz", "", "", "", concent::eScoreBoards::ONE};

// The statistics screen's read: every game and mode of a history of 100,000 rounds (and 750,000 questions).
void BM_StatsOf100kRounds(benchmark::State& state) {
  platform::ScoreStore store(FullDatabase());
  auto history = store.History();
  std::size_t modes = 0;
  for (auto _ : state) {
    auto stats = history->Stats();
    modes = stats ? stats->size() : 0;
    benchmark::DoNotOptimize(stats);
  }
  state.counters["modes"] = static_cast<double>(modes);
}
BENCHMARK(BM_StatsOf100kRounds)->Unit(benchmark::kMillisecond);

// A store's first connection to that file in a run (the file's check, once), which the first read waits for.
void BM_OpenTheStoreOf100kRounds(benchmark::State& state) {
  const std::string path = FullDatabase();
  for (auto _ : state) {
    platform::ScoreStore store(path);
    benchmark::DoNotOptimize(store.IsOpen());
  }
}
BENCHMARK(BM_OpenTheStoreOf100kRounds)->Unit(benchmark::kMillisecond);

// Storing one finished quiz round of 40 questions on the store's thread, 100,000 rounds stored already.
void BM_StoreARoundBeside100kRounds(benchmark::State& state) {
  const std::string path = (BenchFolder() / "store.db").string();
  std::filesystem::copy_file(FullDatabase(), path, std::filesystem::copy_options::overwrite_existing);
  platform::ScoreStore store(path);
  auto history = store.History();
  platform::PlayRound round;
  round.game = "quiz";
  round.mode = "NORMAL";
  round.answers.assign(40, platform::QuizAnswer{12, 4, 3, '/', '/', true, 1.5});
  for (auto _ : state) benchmark::DoNotOptimize(history->Add(round));
}
BENCHMARK(BM_StoreARoundBeside100kRounds)->Unit(benchmark::kMillisecond);

// What the frame thread spends when a quiz round of 40 questions ends: the record built and handed to the
// store's thread, which is idle (each stored round is delivered outside the timing).
void BM_RecordARoundOnTheFrameThread(benchmark::State& state) {
  auto eng = bench::MakeHeadlessEngine("numbrook-bench-history-settings");
  auto& services = eng->world().CreateObject("Services");
  auto& games = services.AddComponent<platform::GamesService>();
  games.databasePath = (BenchFolder() / "record.db").string();
  std::filesystem::remove(games.databasePath);
  games.settleEachFrame = true;
  auto& manager = services.AddComponent<concent::HistoryManager>();
  eng->Step();
  concent::History data;
  data.score = 31;
  data.clearTimeSec = 60;
  for (auto _ : state) {
    concent::RoundDetails details;
    details.game = &kQuiz;
    details.answers.assign(40, platform::QuizAnswer{12, 4, 3, '/', '/', true, 1.5});
    manager.AddHistory(concent::eHistoryType::NORMAL, data, std::move(details));
    state.PauseTiming();
    eng->Step();  // waits for the store, then delivers
    state.ResumeTiming();
  }
  state.counters["waiting"] = static_cast<double>(games.PendingRounds());
}
BENCHMARK(BM_RecordARoundOnTheFrameThread)->Unit(benchmark::kMicrosecond);

}  // namespace
