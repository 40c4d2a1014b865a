#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>

#include "platform/OtherCopy.h"
#include "platform/games/ScoreStore.h"
#include "support/EngineFixture.h"
#include "support/StoredScores.h"

namespace {

using platform::ScoreStore;
using testing_support::OtherCopy;

class ScoreStoreTest : public testing_support::EngineFixture {
 protected:
  std::string Path() const { return (dir / "data" / "scores.db").string(); }
  bool LoggedPart(engine::LogLevel level, const std::string& part) {
    return std::any_of(logLines.begin(), logLines.end(),
                       [&](auto& l) { return l.level == level && l.text.find(part) != std::string::npos; });
  }
};

constexpr int kShortWait = 50;  // milliseconds: the lock is held longer than any test waits

TEST_F(ScoreStoreTest, KeepsTheBestScoresOfEachBoardAcrossReopening) {
  {
    ScoreStore store(Path());
    ASSERT_TRUE(store.IsOpen());
    for (int score : {5, 40, 12, 40, 3, 27, 8}) EXPECT_TRUE(store.Add("b", score, "day " + std::to_string(score)));
    EXPECT_TRUE(store.Add("a", 1, "first"));
    EXPECT_TRUE(store.Add("it's; DROP TABLE scores; --", 2, "quoted"));
  }
  ScoreStore store(Path());
  auto best = store.Best(3).value_or(std::vector<ScoreStore::Entry>{});
  ASSERT_EQ(best.size(), 5u);
  EXPECT_EQ(best[0].board, "a");
  EXPECT_EQ(best[1].board, "b");
  EXPECT_EQ(best[1].score, 40);
  EXPECT_EQ(best[2].score, 40);
  EXPECT_EQ(best[3].score, 27);
  EXPECT_EQ(best[3].sentAt, "day 27");
  EXPECT_EQ(best[4].board, "it's; DROP TABLE scores; --");
}

TEST_F(ScoreStoreTest, ADamagedFileIsMovedAsideAndAFreshOneStarted) {
  std::filesystem::create_directories(dir / "data");
  std::ofstream(Path()) << "this is not a database, only some text that happens to be here";
  ScoreStore store(Path());
  EXPECT_TRUE(store.IsOpen());
  EXPECT_TRUE(std::filesystem::exists(Path() + ".corrupt"));
  EXPECT_TRUE(std::any_of(logLines.begin(), logLines.end(), [](auto& l) {
    return l.level == engine::LogLevel::Warning && l.text.find("moved it aside") != std::string::npos;
  }));
  EXPECT_TRUE(store.Add("b", 9, "now"));
  EXPECT_EQ(testing_support::StoredScores(Path()).size(), 1u);
}

TEST_F(ScoreStoreTest, ALockedDatabaseIsWaitedForAndNeverTakenForADamagedOne) {
  { ScoreStore(Path()).Add("b", 30, "earlier"); }
  {
    OtherCopy other(Path());
    ScoreStore::Options shortWait;
    shortWait.busyMilliseconds = kShortWait;
    ScoreStore store(Path(), shortWait);
    EXPECT_FALSE(store.IsOpen());
    EXPECT_FALSE(store.Add("b", 31, "while locked"));
    EXPECT_EQ(store.Best(5), std::nullopt) << "unread, which is not the same as no scores";
    EXPECT_TRUE(LoggedPart(engine::LogLevel::Error, "database is locked"));
    EXPECT_FALSE(std::filesystem::exists(Path() + ".corrupt"));
    EXPECT_TRUE(other.Exec("COMMIT"));
    EXPECT_TRUE(store.Add("b", 32, "after the lock")) << "opened again with the next score";
  }
  auto best = testing_support::StoredScores(Path());
  ASSERT_EQ(best.size(), 2u);
  EXPECT_EQ(best[1].sentAt, "earlier");
}

TEST_F(ScoreStoreTest, AScoresTableThatDoesNotFitIsReportedAndEveryFailedScoreLogged) {
  struct Case {
    const char* table;
    const char* report;
  };
  const Case cases[] = {
      {"CREATE TABLE scores (id INTEGER PRIMARY KEY, board TEXT, score INTEGER, sent_at TEXT, player TEXT NOT NULL)",
       "has columns this program does not fill (player)"},
      {"CREATE TABLE scores (id INTEGER PRIMARY KEY, board TEXT, score INTEGER)", "lacks the column sent_at"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    std::filesystem::remove_all(dir / "data");
    std::filesystem::create_directories(dir / "data");
    {
      OtherCopy maker(Path());
      maker.Exec("COMMIT");
      maker.Exec(c.table);
    }
    logLines.clear();
    ScoreStore store(Path());
    EXPECT_TRUE(LoggedPart(engine::LogLevel::Error, c.report));
    EXPECT_FALSE(store.Add("b", 1, "now"));
    EXPECT_TRUE(LoggedPart(engine::LogLevel::Error, "could not store a score in " + Path()));
  }
}

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// 2,000 scores, then 64 bytes overwritten at the start of one page: what that page alone held may be lost.
TEST_F(ScoreStoreTest, ADamagedFileGivesTheFreshOneEveryRowThatCanStillBeRead) {
  constexpr int kRows = 2000;
  constexpr std::size_t kPage = 4096;
  struct Case {
    const char* where;
    std::size_t page;  // from 0; past the end: a page of rows, which come after the first pages of every table
    int atLeast;
  };
  const Case cases[] = {
      {"the file's header", 0, kRows},
      {"the root of the scores table's tree", 1, kRows},
      {"a page of rows", 1000, kRows - 200},  // some 190 fit on a page
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    std::filesystem::remove_all(dir / "data");
    { ScoreStore made(Path()); }
    {
      OtherCopy filler(Path(), false);
      ASSERT_TRUE(
          filler.Exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                      "INSERT INTO scores (board, score, sent_at) SELECT 'b' || (i % 3), i, 'row ' || i FROM n"));
    }
    std::string bytes = Slurp(Path());
    const std::size_t pages = bytes.size() / kPage;
    ASSERT_GT(pages, 10u);
    const std::size_t page = c.page < pages ? c.page : pages - 5;
    bytes.replace(page * kPage, 64, std::string(64, '\xa5'));
    std::ofstream(Path(), std::ios::binary | std::ios::trunc) << bytes;

    logLines.clear();
    ScoreStore store(Path());
    ASSERT_TRUE(store.IsOpen());
    EXPECT_EQ(Slurp(Path() + ".corrupt"), bytes) << "the damaged file stays as it was";
    EXPECT_TRUE(LoggedPart(engine::LogLevel::Warning, "moved it aside"));
    OtherCopy reader(Path(), false);
    sqlite3_stmt* rows = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(reader.db(), "SELECT id, board, score, sent_at FROM scores", -1, &rows, nullptr),
              SQLITE_OK);
    int kept = 0, intact = 0;
    while (sqlite3_step(rows) == SQLITE_ROW) {
      const std::int64_t id = sqlite3_column_int64(rows, 0);
      const std::string board = reinterpret_cast<const char*>(sqlite3_column_text(rows, 1));
      const std::string sentAt = reinterpret_cast<const char*>(sqlite3_column_text(rows, 3));
      ++kept;
      intact += sqlite3_column_int64(rows, 2) == id && board == "b" + std::to_string(id % 3) &&
                sentAt == "row " + std::to_string(id);
    }
    sqlite3_finalize(rows);
    EXPECT_EQ(intact, kept) << "each row as it was sent, under its own id";
    EXPECT_GE(kept, c.atLeast);
    if (c.atLeast < kRows) {
      EXPECT_LT(kept, kRows) << "the damaged page's rows are gone";
    }
    EXPECT_TRUE(LoggedPart(engine::LogLevel::Warning, "with the " + std::to_string(kept) + " score(s)"));
    EXPECT_TRUE(store.Add("b1", 9999, "after"));
  }
}

TEST_F(ScoreStoreTest, ADamagedFileThatCannotBeMovedAsideIsSaidSo) {
  std::filesystem::create_directories(dir / "data" / "scores.db.corrupt" / "full");
  std::ofstream(Path()) << "this is not a database, only some text that happens to be here";
  ScoreStore store(Path());
  EXPECT_FALSE(store.IsOpen());
  EXPECT_TRUE(LoggedPart(engine::LogLevel::Warning, "could not be moved aside"));
  EXPECT_FALSE(LoggedPart(engine::LogLevel::Warning, "moved it aside"));
}

TEST_F(ScoreStoreTest, TheDefaultPathFollowsTheDataFolder) {
  // Both variables are set here and put back after, so the test holds whatever the runner's environment has.
  std::map<std::string, std::optional<std::string>> saved;
  for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
    const char* value = std::getenv(name);
    saved[name] = value ? std::optional<std::string>(value) : std::nullopt;
  }
  ::setenv("HOME", "/user/home", 1);
  ::setenv("XDG_DATA_HOME", "/data/home", 1);
  EXPECT_EQ(ScoreStore::DefaultPath(), "/data/home/numbrook/scores.db");
  ::setenv("XDG_DATA_HOME", "", 1);
  EXPECT_EQ(ScoreStore::DefaultPath(), "/user/home/.local/share/numbrook/scores.db");
  ::unsetenv("HOME");
  EXPECT_EQ(ScoreStore::DefaultPath(), "./.local/share/numbrook/scores.db");
  for (const auto& [name, value] : saved) {
    if (value)
      ::setenv(name.c_str(), value->c_str(), 1);
    else
      ::unsetenv(name.c_str());
  }
}

}  // namespace
