#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/runtime/Engine.h"
#include "library/InstanceHolder.h"
#include "platform/games/GamesService.h"
#include "platform/games/ScoreStore.h"
#include "results/HistoryManager.h"
#include "support/BenchEngine.h"

namespace {

constexpr int kRounds = 100'000;
constexpr int kQuestionsPerQuiz = 30;
const concent::GameKind kQuiz{"quiz", "", "", "", concent::eScoreBoards::ONE};

std::filesystem::path BenchFolder() {
  auto folder = std::filesystem::temp_directory_path() / "numbrook-history-bench";
  std::filesystem::create_directories(folder);
  return folder;
}

// A database with kRounds rounds, a quarter of each game, the quiz's with their questions, filled in SQL so
// the triggers keep the totals as the game's own inserts do. NUMBROOK_BENCH_DB names where it goes (and is
// kept, for timing `numbrook stats --json` on it); otherwise it is made once in the temporary folder.
std::string FullDatabase() {
  static const std::string path = [] {
    const char* named = std::getenv("NUMBROOK_BENCH_DB");
    std::string file = named && *named ? named : (BenchFolder() / "full.db").string();
    std::filesystem::remove(file);
    { platform::ScoreStore made(file); }
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    const std::string fill =
        "PRAGMA synchronous = OFF; BEGIN;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
        std::to_string(kRounds) +
        ") INSERT INTO rounds (game, mode, history_type, score, seconds, played_at, abandoned, erase_count, "
        "miss_count, max_chain, clear_time_sec, high_score, total_score, fewer_is_better) SELECT "
        "CASE i % 4 WHEN 0 THEN 'quiz' WHEN 1 THEN 'cards' WHEN 2 THEN 'puzzle' ELSE 'shooter' END, "
        "IIF(i % 4 = 1, 'EASY.MIN_1', 'NORMAL'), 0, (i * 7919) % 97, 30 + i % 60, 1766000000000 + i * 60000, "
        "i % 50 = 0, i % 13, i % 5, i % 9, 60, 0, 0, i % 4 = 2 FROM n;"
        "WITH RECURSIVE q(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM q WHERE k < " +
        std::to_string(kQuestionsPerQuiz - 1) +
        ") INSERT INTO quiz_answers SELECT r.id, q.k, (r.id + q.k) % 50, (r.id * q.k) % 20 + 1, (r.id + q.k) % 70, "
        "substr('+-*/', q.k % 4 + 1, 1), substr('+-*/', (q.k + r.id) % 4 + 1, 1), (r.id + q.k) % 3 > 0, "
        "1.0 + q.k % 4 FROM rounds r, q WHERE r.game = 'quiz';"
        "INSERT INTO shooter_rounds SELECT id, '1-' || (id % 5 + 1), id % 3 > 0, id % 4, id % 40 FROM rounds "
        "WHERE game = 'shooter';"
        "COMMIT;";
    if (sqlite3_exec(db, fill.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
      std::fprintf(stderr, "could not fill %s: %s\n", file.c_str(), sqlite3_errmsg(db));
    sqlite3_close(db);
    return file;
  }();
  return path;
}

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
