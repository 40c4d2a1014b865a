/*
 * Builds the large score database that the history benchmarks read or copy. The file is deleted
 * first, a ScoreStore is opened on it and closed again, and a plain SQLite connection then fills
 * its tables with one script. Values come from arithmetic on the row numbers, so each build gives
 * the same rows.
 */
#include "history/FullHistory.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>

#include "platform/games/ScoreStore.h"

namespace bench {

std::filesystem::path BenchFolder() {
  auto folder = std::filesystem::temp_directory_path() / "numbrook-history-bench";
  std::filesystem::create_directories(folder);
  return folder;
}

std::string FullDatabase() {
  // Built on the first call only; later calls in the process return the same path.
  static const std::string path = [] {
    const char* named = std::getenv("NUMBROOK_BENCH_DB");
    std::string file = named && *named ? named : (BenchFolder() / "full.db").string();
    std::filesystem::remove(file);
    { platform::ScoreStore made(file); }
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    // One transaction without disk syncs keeps the fill fast. Rounds go in first because the other
    // two inserts select from them. Round i = 1 is a cards game in EASY.MIN_1 with score 7919 % 97
    // = 62 and 31 seconds.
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
    // The message is read before the close, while the connection still holds it.
    if (sqlite3_exec(db, fill.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
      std::fprintf(stderr, "could not fill %s: %s\n", file.c_str(), sqlite3_errmsg(db));
    sqlite3_close(db);
    return file;
  }();
  return path;
}

}  // namespace bench
