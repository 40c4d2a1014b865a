/*
 * Runs the stats command in-process against a score database in a scratch folder and checks its
 * exit code and both output streams. Rounds go in through the score store, then the command reads
 * the same file by path; other cases put a bare SQLite table or plain text there instead. Beyond
 * the output, the tests check that reading does not create, change or upgrade a file, and that an
 * open write transaction does not hold it up.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/StatsCommand.h"
#include "platform/games/HistorySchema.h"
#include "platform/games/ScoreStore.h"
#include "support/PlayRounds.h"
#include "support/ScratchDir.h"

namespace {

using testing_support::Round;

struct Outcome {
  int exitCode;
  std::string out, err;
};

class StatsCommandTest : public ::testing::Test {
 protected:
  std::string Path() const { return (scratch.path() / "scores.db").string(); }
  Outcome Run(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int code = app::RunStats(args, out, err);
    return {code, out.str(), err.str()};
  }
  void Add(platform::PlayRound round) { ASSERT_TRUE(platform::ScoreStore(Path()).History()->Add(round)); }
  std::string Bytes() const {
    std::ifstream in(Path(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  testing_support::ScratchDir scratch{"stats"};
};

TEST_F(StatsCommandTest, BadArgumentsHelpAndAMissingDatabase) {
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    std::string out, err;  // parts of each
  };
  const std::string none = (scratch.path() / "none" / "scores.db").string();
  const Case cases[] = {
      {{"--bogus"}, 2, "", "numbrook: stats does not take --bogus (see stats --help)\n"},
      {{"--db"}, 2, "", "--db needs a file"},
      {{"--help"}, 0, "Usage: numbrook stats [--json] [--db FILE]", ""},
      {{"--db", none}, 0, "(no rounds recorded yet)", ""},
      {{"--json", "--db", none}, 0, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front());
    const Outcome o = Run(c.args);
    EXPECT_EQ(o.exitCode, c.exitCode);
    EXPECT_NE(o.out.find(c.out), std::string::npos) << o.out;
    EXPECT_NE(o.err.find(c.err), std::string::npos) << o.err;
    // An empty part is found in any text, so the search above proves nothing for it; such a case
    // needs the whole stream to be empty.
    if (c.err.empty()) {
      EXPECT_EQ(o.err, "");
    }
    if (c.out.empty()) {
      EXPECT_EQ(o.out, "");
    }
  }
  EXPECT_FALSE(std::filesystem::exists(none)) << "nothing is made";
}

// The shooter round is stored first but played later, so the cards line coming first shows
// ordering by play time rather than by insertion. Only the shooter round has an outcome set, and
// only its line carries stage, cleared, castleHp and enemies.
TEST_F(StatsCommandTest, JsonIsOneObjectPerRoundOldestFirstAndTheFileIsOnlyRead) {
  platform::PlayRound later = Round("shooter", 12);
  later.playedAtMs = 1'766'666'000'250;  // 2025-12-25T12:33:20.250Z
  later.seconds = 81.5;
  later.shooter = platform::ShooterOutcome{"1-2", true, 2, 12};
  Add(later);
  platform::PlayRound earlier = Round("cards", 3200, "EASY.MIN_1");
  earlier.playedAtMs = 1'766'000'000'000;  // stored after, played before: it waited for a lock
  earlier.abandoned = true;
  Add(earlier);
  const std::string before = Bytes();
  const Outcome o = Run({"--json", "--db", Path()});
  EXPECT_EQ(o.exitCode, 0);
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(o.out,
            "{\"game\":\"cards\",\"mode\":\"EASY.MIN_1\",\"score\":3200,\"seconds\":60,"
            "\"at\":\"2025-12-17T19:33:20.000Z\",\"abandoned\":true,\"historyType\":0,\"eraseCount\":0,"
            "\"missCount\":0,\"maxChain\":0,\"clearTimeSec\":0,\"highScore\":0,\"totalScore\":0}\n"
            "{\"game\":\"shooter\",\"mode\":\"NORMAL\",\"score\":12,\"seconds\":81.5,"
            "\"at\":\"2025-12-25T12:33:20.250Z\",\"abandoned\":false,\"historyType\":0,\"eraseCount\":0,"
            "\"missCount\":0,\"maxChain\":0,\"clearTimeSec\":0,\"highScore\":12,\"totalScore\":12,"
            "\"stage\":\"1-2\",\"cleared\":true,\"castleHp\":2,\"enemies\":12}\n");
  EXPECT_EQ(Bytes(), before);
}

TEST_F(StatsCommandTest, TheTableReadsBesideAWriterAndLeavesAnOlderFileAsItIs) {
  for (int score : {20, 24, 22}) Add(Round("quiz", score));
  {
    // Another copy in the middle of storing a round: what it has not committed is not read, and not waited for.
    sqlite3* writer = nullptr;
    sqlite3_open(Path().c_str(), &writer);
    // BEGIN IMMEDIATE takes the write lock and the delete stays uncommitted, so the command must
    // still count all three rounds. Closing the connection rolls the delete back.
    ASSERT_EQ(sqlite3_exec(writer, "BEGIN IMMEDIATE; DELETE FROM rounds", nullptr, nullptr, nullptr), SQLITE_OK);
    const Outcome o = Run({"--db", Path()});
    sqlite3_close(writer);
    EXPECT_EQ(o.exitCode, 0) << o.err;
    std::istringstream lines(o.out);
    std::string header, quiz;
    std::getline(lines, header);
    std::getline(lines, quiz);
    EXPECT_NE(header.find("rounds"), std::string::npos);
    // The first 24 characters hold the game and mode columns; the rest is split on spaces. Scores
    // 20, 24 and 22 give 3 rounds, 0 left, best 24 and average 66 / 3 = 22.0, and three rounds of
    // 60 seconds make 0:03:00.
    EXPECT_EQ(quiz.substr(0, 24), "quiz     NORMAL         ") << quiz;
    std::istringstream fields(quiz.substr(24));
    std::string rounds, left, best, average, played;
    fields >> rounds >> left >> best >> average >> played;
    EXPECT_EQ(rounds + " " + left + " " + best + " " + average + " " + played, "3 0 24 22.0 0:03:00");
  }
  // A database from before the history is read as an empty one, and not upgraded.
  std::filesystem::remove(Path());
  sqlite3* old = nullptr;
  sqlite3_open(Path().c_str(), &old);
  sqlite3_exec(old, "CREATE TABLE scores (id INTEGER PRIMARY KEY, board TEXT, score INTEGER, sent_at TEXT)", nullptr,
               nullptr, nullptr);
  const Outcome o = Run({"--db", Path()});
  EXPECT_EQ(o.exitCode, 0);
  EXPECT_NE(o.out.find("(no rounds recorded yet)"), std::string::npos);
  // Version 0 after the run shows that the command did not add the history schema; the connection
  // stays open until here because the check reads through it.
  EXPECT_EQ(platform::HistorySchema::VersionOf(old), 0);
  sqlite3_close(old);
}

TEST_F(StatsCommandTest, AFileThatIsNoDatabaseIsAnErrorWithExitCode1) {
  // The temporary stream closes at the end of this statement, so the text is in the file before
  // the command opens it.
  std::ofstream(Path()) << "not a database, only some text that happens to be here and is long enough";
  const Outcome o = Run({"--db", Path()});
  EXPECT_EQ(o.exitCode, 1);
  EXPECT_NE(o.err.find("cannot read the score database " + Path()), std::string::npos) << o.err;
  EXPECT_EQ(o.out, "");
}

}  // namespace
