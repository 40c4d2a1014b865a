#pragma once

#include <filesystem>
#include <string>

namespace bench {

constexpr int kRounds = 100'000;
constexpr int kQuestionsPerQuiz = 30;

// A folder of the history benchmarks' own in the temporary folder.
std::filesystem::path BenchFolder();
// A database with kRounds rounds, a quarter of each game, the quiz's with their questions, filled in SQL so
// the triggers keep the totals as the game's own inserts do. NUMBROOK_BENCH_DB names where it goes (and is
// kept, for timing `numbrook stats --json` on it); otherwise it is made once in the temporary folder.
std::string FullDatabase();

}  // namespace bench
