#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "e2e/AutomationClient.h"

namespace {

using testing_support::AutomationClient;
using testing_support::Field;

// The ways a run is asked to end, or meets a reader or a file that is gone or full, sent for real.
class SignalTest : public ::testing::Test {
 protected:
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("numbrook-signals-" + std::to_string(getpid()));
  std::string prefs = (dir / "settings").string();
  std::string database = (dir / "numbrook" / "scores.db").string();
  std::string errors = (dir / "stderr").string();

  void SetUp() override {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "numbrook");
    ::setenv("XDG_DATA_HOME", dir.c_str(), 1);  // the games stand-in keeps its scores here
    std::signal(SIGPIPE, SIG_IGN);              // a program that ended early must not take the test with it
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  std::string Errors() const {
    std::ifstream in(errors);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // A database holding the game's table, open in the test.
  sqlite3* OpenDatabase() const {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(database.c_str(), &db), SQLITE_OK);
    Run(db,
        "CREATE TABLE IF NOT EXISTS scores (id INTEGER PRIMARY KEY, board TEXT NOT NULL, score INTEGER NOT NULL, "
        "sent_at TEXT NOT NULL)");
    return db;
  }
  static void Run(sqlite3* db, const char* sql) {
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  }
  static long long Count(sqlite3* db) {
    sqlite3_stmt* count = nullptr;
    long long n = -1;
    if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM scores", -1, &count, nullptr) == SQLITE_OK &&
        sqlite3_step(count) == SQLITE_ROW)
      n = sqlite3_column_int64(count, 0);
    sqlite3_finalize(count);
    return n;
  }

  // One quiz round left unanswered to its result, whose score the game then reports.
  static void PlayRound(AutomationClient& app) {
    app.Send("step 30");
    app.Send("tap SceneTitle/TapToStart");
    app.Send("step 3800");
    ASSERT_EQ(Field(app.Send("active SceneResult"), "active"), "true");
    app.Send("step 10");
  }
};

TEST_F(SignalTest, AQuitSignalStoresTheWaitingScoreAndEndsTheRunAsClosingTheWindowDoes) {
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    std::filesystem::remove(database);
    sqlite3* db = OpenDatabase();
    Run(db, "BEGIN EXCLUSIVE");  // another copy busy with the database: the round's score has to wait
    AutomationClient app({"--prefs", prefs}, errors);
    PlayRound(app);
    Run(db, "COMMIT");
    EXPECT_EQ(Count(db), 0) << "the score waits in the program";
    ASSERT_EQ(Field(app.Send("step"), "ok"), "true");  // now waiting for the next command
    ::kill(app.Pid(), signal);
    std::optional<int> status = app.WaitForExit(60);
    ASSERT_TRUE(status) << "still running after the signal";
    EXPECT_TRUE(WIFEXITED(*status)) << "ended by the signal itself";
    EXPECT_EQ(WEXITSTATUS(*status), 0) << Errors();
    EXPECT_EQ(Count(db), 1) << "stored on the way out";
    sqlite3_close(db);
  }
}

// Quitting waits for the database that another copy holds; a second signal does not wait with it.
TEST_F(SignalTest, ASecondQuitSignalEndsTheProgramOnTheSpot) {
  sqlite3* db = OpenDatabase();
  Run(db, "BEGIN EXCLUSIVE");
  AutomationClient app({"--prefs", prefs}, errors);
  PlayRound(app);
  ::kill(app.Pid(), SIGTERM);  // its way out tries the waiting score against the lock for a while
  ::usleep(600 * 1000);
  ::kill(app.Pid(), SIGTERM);
  std::optional<int> status = app.WaitForExit(60);
  ASSERT_TRUE(status);
  EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGTERM) << *status;
  Run(db, "COMMIT");
  sqlite3_close(db);
}

TEST_F(SignalTest, AQuitSignalEndsALongStepAndAFreeRunningHeadlessRun) {
  AutomationClient app({"--prefs", prefs}, errors);
  app.Write("step 1000000");
  ::usleep(500 * 1000);
  ::kill(app.Pid(), SIGTERM);
  std::string answer = app.ReadAnswer();  // the step ends at the frame the signal came in
  EXPECT_EQ(Field(answer, "ok"), "true") << answer;
  EXPECT_LT(std::stoll(Field(answer, "frame")), 1000000);
  std::optional<int> status = app.WaitForExit(60);
  ASSERT_TRUE(status);
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;

  // Without --frames a headless run goes on until it is asked to end; `timeout` passes on its exit code. It
  // signals the program and then its whole group, and that one request must not count as a second.
  for (const char* signal : {"TERM", "INT", "HUP"}) {
    const std::string command = std::string("timeout --preserve-status -k 60 -s ") + signal + " 3 " + NUMBROOK_BINARY +
                                " --headless --prefs " + prefs + " 2>" + errors;
    const int result = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(result) && WEXITSTATUS(result) == 0) << signal << ": " << result << " " << Errors();
  }
}

TEST_F(SignalTest, AReaderThatGoesAwaySaysSoOnceAndEndsTheRunWithCode1) {
  AutomationClient app({"--prefs", prefs}, errors);
  ASSERT_EQ(Field(app.Send("step"), "ok"), "true");
  app.CloseAnswers();
  app.Write("step\nstep\nstep");  // more to do: the program ends anyway, as nobody can read the answers
  std::optional<int> status = app.WaitForExit(60);
  ASSERT_TRUE(status) << "went on with nobody reading";
  ASSERT_TRUE(WIFEXITED(*status)) << "ended by " << strsignal(WTERMSIG(*status));
  EXPECT_EQ(WEXITSTATUS(*status), 1);
  const std::string said = Errors();
  EXPECT_EQ(said, "numbrook: could not write the automation answers to standard output\n");
}

// A file-size limit below what the score database already holds: storing the round's score fails, which the
// program reports, instead of being killed on the spot.
TEST_F(SignalTest, AFileSizeLimitFailsTheScoreWriteWithoutKillingTheProgram) {
  sqlite3* db = OpenDatabase();
  Run(db,
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2200) INSERT INTO scores (board, "
      "score, sent_at) SELECT 'numbrook_ranking', i, '2026-12-25 10:00' FROM n");
  sqlite3_close(db);
  ASSERT_GT(std::filesystem::file_size(database), 80u << 10);

  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  small.rlim_cur = 40 << 10;  // `ulimit -f 40`, for the program only: it keeps the limit it starts with
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  AutomationClient app({"--prefs", prefs}, errors);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &saved), 0);
  PlayRound(app);
  ASSERT_EQ(Field(app.Send("step"), "ok"), "true") << "still answering after the score";
  EXPECT_NE(app.Finish(), -1) << "ended by a signal";
  EXPECT_NE(Errors().find(database), std::string::npos) << "the failure names the database: " << Errors();
  db = OpenDatabase();
  EXPECT_EQ(Count(db), 2200) << "the database is as it was";
  sqlite3_close(db);
}

}  // namespace
