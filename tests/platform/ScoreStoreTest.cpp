#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "platform/games/GamesService.h"
#include "platform/games/ScoreStore.h"
#include "support/EngineFixture.h"

namespace {

using platform::ScoreStore;

class ScoreStoreTest : public testing_support::EngineFixture {
 protected:
  std::string Path() const { return (dir / "data" / "scores.db").string(); }
  bool LoggedPart(engine::LogLevel level, const std::string& part) {
    return std::any_of(logLines.begin(), logLines.end(),
                       [&](auto& l) { return l.level == level && l.text.find(part) != std::string::npos; });
  }
};

// Another copy of the program holding the database: an exclusive transaction on a second connection.
class OtherCopy {
 public:
  explicit OtherCopy(const std::string& path) {
    sqlite3_open(path.c_str(), &db_);
    Exec("BEGIN EXCLUSIVE");
  }
  ~OtherCopy() { sqlite3_close(db_); }
  OtherCopy(const OtherCopy&) = delete;
  OtherCopy& operator=(const OtherCopy&) = delete;
  bool Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

 private:
  sqlite3* db_ = nullptr;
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
  auto best = store.Best(3);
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
  EXPECT_EQ(store.Best(5).size(), 1u);
}

TEST_F(ScoreStoreTest, ALockedDatabaseIsWaitedForAndNeverTakenForADamagedOne) {
  { ScoreStore(Path()).Add("b", 30, "earlier"); }
  {
    OtherCopy other(Path());
    ScoreStore store(Path(), kShortWait);
    EXPECT_FALSE(store.IsOpen());
    EXPECT_FALSE(store.Add("b", 31, "while locked"));
    EXPECT_TRUE(LoggedPart(engine::LogLevel::Error, "database is locked"));
    EXPECT_FALSE(std::filesystem::exists(Path() + ".corrupt"));
    EXPECT_TRUE(other.Exec("COMMIT"));
    EXPECT_TRUE(store.Add("b", 32, "after the lock")) << "opened again with the next score";
  }
  ScoreStore store(Path());
  ASSERT_EQ(store.Best(5).size(), 2u);
  EXPECT_EQ(store.Best(5)[1].sentAt, "earlier");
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

TEST_F(ScoreStoreTest, ADamagedFileThatCannotBeMovedAsideIsSaidSo) {
  std::filesystem::create_directories(dir / "data" / "scores.db.corrupt" / "full");
  std::ofstream(Path()) << "this is not a database, only some text that happens to be here";
  ScoreStore store(Path());
  EXPECT_FALSE(store.IsOpen());
  EXPECT_TRUE(LoggedPart(engine::LogLevel::Warning, "could not be moved aside"));
  EXPECT_FALSE(LoggedPart(engine::LogLevel::Warning, "moved it aside"));
}

class GamesServiceTest : public ScoreStoreTest {
 protected:
  platform::GamesService& SignedIn() {
    auto& service = world().CreateObject("GamesService").AddComponent<platform::GamesService>();
    service.databasePath = Path();
    service.InitializeInstance({});
    service.Activate();
    service.Authenticate(nullptr);
    Step(40);
    EXPECT_TRUE(service.Authenticated());
    return service;
  }
};

TEST_F(GamesServiceTest, AScoreThatCannotBeStoredWaitsAndIsStoredWithTheNextOne) {
  auto& service = SignedIn();
  service.BestScores();  // the store opens with a wait of its own; the lock below outlasts it
  std::vector<bool> outcomes;
  {
    OtherCopy other(Path());
    service.ReportScore(7, "b", [&](bool stored) { outcomes.push_back(stored); });
    EXPECT_EQ(service.PendingScores(), 1u);
  }
  service.ReportScore(9, "b", [&](bool stored) { outcomes.push_back(stored); });
  EXPECT_EQ(outcomes, (std::vector<bool>{false, true}));
  EXPECT_EQ(service.PendingScores(), 0u);
  EXPECT_EQ(service.BestScores().size(), 2u);
}

TEST_F(GamesServiceTest, AScoreStillWaitingAtExitIsStoredThen) {
  auto& service = SignedIn();
  service.BestScores();
  auto other = std::make_unique<OtherCopy>(Path());
  service.ReportScore(7, "b", nullptr);
  other.reset();
  eng.reset();
  EXPECT_EQ(ScoreStore(Path()).Best(5).size(), 1u);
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
