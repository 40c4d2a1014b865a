#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <future>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/games/Outbox.h"
#include "platform/games/ScoreStore.h"
#include "platform/server/ConnectionString.h"
#include "platform/server/PgConnection.h"
#include "platform/server/ServerLink.h"
#include "support/PgServer.h"
#include "support/ScratchDir.h"

namespace {

using platform::ServerLink;
using State = platform::ServerLink::State;

// The server link against a PostgreSQL server of the test's own, with the outbox in a scratch score database.
class ServerLinkTest : public ::testing::Test {
 protected:
  testing_support::PgServer server;
  testing_support::ScratchDir dir{"link"};
  std::string db = (dir.path() / "scores.db").string();
  std::vector<std::string> queued;    // ids, in order
  std::vector<std::string> lines;     // what the link logged
  std::vector<State> states;          // each change the link reported
  std::vector<std::string> problems;  // with it
  std::optional<std::vector<platform::ScoreStore::Entry>> best;

  std::unique_ptr<ServerLink> Link(const std::string& url) {
    ServerLink::Options options;
    options.conninfo = url;
    options.databasePath = db;
    options.firstRetry = std::chrono::milliseconds(50);
    options.mostRetry = std::chrono::milliseconds(500);
    return std::make_unique<ServerLink>(options);
  }
  // Scores in the outbox, as the store leaves them, in one transaction (one each would take a disk flush each).
  void Queue(int scores) {
    { platform::ScoreStore made(db); }
    sqlite3* handle = nullptr;
    sqlite3_open(db.c_str(), &handle);
    sqlite3_exec(handle, "BEGIN", nullptr, nullptr, nullptr);
    for (int i = 0; i < scores; ++i) {
      queued.push_back(platform::Outbox::NewId());
      ASSERT_TRUE(platform::Outbox::Add(
          handle, platform::OutgoingScore{{queued.back(), "Aiko"}, "numbrook_ranking.quiz", i, "2026-12-25 10:00"}));
    }
    EXPECT_EQ(sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(handle);
  }
  void QueueRound() {
    platform::ScoreStore store(db);
    platform::PlayRound round;
    round.game = "quiz";
    round.mode = "NORMAL";
    round.score = 12;
    round.seconds = 60;
    round.playedAtMs = 1798200000000;
    queued.push_back(platform::Outbox::NewId());
    ASSERT_TRUE(store.History()->Add(round, platform::Outgoing{queued.back(), "Aiko"}));
  }
  // Polls the link as the frame thread does until `done`; false after `seconds`.
  bool Until(ServerLink& link, const std::function<bool()>& done, double seconds = 20) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    ServerLink::Report report;
    for (;;) {
      link.Poll(report);
      for (auto& [level, line] : report.lines) lines.push_back(line);
      if (report.stateChanged) states.push_back(report.state);
      if (report.stateChanged) problems.push_back(report.problem);
      if (report.best) best = report.best;
      if (done()) return true;
      if (std::chrono::steady_clock::now() > giveUp) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  long long Waiting() const {
    sqlite3* handle = nullptr;
    sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
    const long long n = platform::Outbox::Count(handle);
    sqlite3_close(handle);
    return n;
  }
  std::set<std::string> ServerIds(const std::string& table) const {
    std::string all = server.Admin("SELECT string_agg(id, ',') FROM " + table);
    std::set<std::string> ids;
    for (std::size_t at = 0; at < all.size(); at += 33) ids.insert(all.substr(at, 32));
    return ids;
  }
};

TEST_F(ServerLinkTest, EachScoreAndRoundReachesTheServerOnceWithItsPlayerAndMachine) {
  {
    platform::ScoreStore store(db);
    for (int i = 0; i < 3; ++i) {
      queued.push_back(platform::Outbox::NewId());
      ASSERT_TRUE(store.Add("numbrook_ranking.quiz", i, "2026-12-25 10:00", platform::Outgoing{queued.back(), "Aiko"}));
    }
  }
  QueueRound();
  auto link = Link(server.Url());
  ASSERT_TRUE(Until(*link, [&] { return Waiting() == 0; }));
  EXPECT_EQ(server.Count("scores"), 3);
  EXPECT_EQ(server.Count("rounds"), 1);
  EXPECT_EQ(server.Admin("SELECT string_agg(DISTINCT player, ',') FROM scores"), "Aiko");
  EXPECT_EQ(server.Admin("SELECT count(DISTINCT machine) FROM (SELECT machine FROM scores UNION ALL "
                         "SELECT machine FROM rounds) m"),
            "1");

  // A send repeated (the answer lost after the server stored it) is kept once.
  sqlite3* handle = nullptr;
  sqlite3_open(db.c_str(), &handle);
  ASSERT_TRUE(platform::Outbox::Add(
      handle, platform::OutgoingScore{{queued[0], "Aiko"}, "numbrook_ranking.quiz", 0, "2026-12-25 10:00"}));
  sqlite3_close(handle);
  link->Wake();
  ASSERT_TRUE(Until(*link, [&] { return Waiting() == 0; }));
  EXPECT_EQ(server.Count("scores"), 3);
  EXPECT_EQ(states, std::vector<State>{State::Up});
}

TEST_F(ServerLinkTest, TheLeaderboardShowsEveryPlayersBestWithTheirNames) {
  server.Admin(
      "INSERT INTO scores (id, machine, player, board, score, sent_at) VALUES "
      "(md5('b1'), md5('other'), 'Ben', 'numbrook_ranking.quiz', 40, 'x'), "
      "(md5('b2'), md5('other'), 'Ben', 'numbrook_ranking.cards', 900, 'x')");
  {
    platform::ScoreStore store(db);
    ASSERT_TRUE(store.Add("numbrook_ranking.quiz", 55, "2026-12-25 10:00",
                          platform::Outgoing{platform::Outbox::NewId(), "あいうえおかきくけこさしすせそた"}));
  }
  auto link = Link(server.Url());
  link->ReadBoard();
  ASSERT_TRUE(Until(*link, [&] { return best.has_value(); }));
  ASSERT_EQ(best->size(), 3u);
  EXPECT_EQ((*best)[0].board, "numbrook_ranking.cards");
  EXPECT_EQ((*best)[1].player, "あいうえおかきくけこさしすせそた");
  EXPECT_EQ((*best)[1].score, 55);
  EXPECT_EQ((*best)[2].player, "Ben");
}

// What the game's login may do: add rows for its own machine, read the leaderboard and its own rounds.
TEST_F(ServerLinkTest, TheGamesRoleReadsOnlyItsOwnRoundsAndTheLeaderboard) {
  server.Admin(
      "INSERT INTO rounds (id, machine, player, game, mode, score, seconds, played_at, abandoned, fewer_is_better) "
      "VALUES (md5('r1'), md5('mine'), 'Aiko', 'quiz', 'NORMAL', 1, 1, 1, false, false), "
      "(md5('r2'), md5('theirs'), 'Ben', 'quiz', 'NORMAL', 2, 1, 1, false, false)");
  platform::PgConnection game(server.Url());
  ASSERT_TRUE(game.Ok()) << game.Error();
  ASSERT_TRUE(game.Exec("SELECT set_config('numbrook.machine', md5('mine'), false)").Ok());
  auto mine = game.Exec("SELECT player FROM rounds");
  ASSERT_TRUE(mine.Ok()) << game.Error();
  ASSERT_EQ(mine.Rows(), 1);
  EXPECT_EQ(mine.Text(0, 0), "Aiko");
  EXPECT_TRUE(game.Exec("SELECT count(*) FROM leaderboard").Ok());
  struct Refused {
    const char* sql;
    const char* state;
  };
  for (const Refused& refused : {
           Refused{"SELECT * FROM scores", "42501"},
           Refused{"UPDATE rounds SET score = 99", "42501"},
           Refused{"DELETE FROM rounds", "42501"},
           Refused{"UPDATE numbrook_schema SET version = 2", "42501"},
           Refused{"CREATE TABLE mine (x int)", "42501"},
           // Another machine's row: row-level security refuses it.
           Refused{"INSERT INTO rounds (id, machine, player, game, mode, score, seconds, played_at, abandoned, "
                   "fewer_is_better) VALUES (md5('r3'), md5('theirs'), 'Aiko', 'quiz', 'NORMAL', 3, 1, 1, false, "
                   "false)",
                   "42501"},
       }) {
    auto result = game.Exec(refused.sql);
    EXPECT_FALSE(result.Ok()) << refused.sql;
    EXPECT_EQ(result.SqlState(), refused.state) << refused.sql << ": " << game.Error();
  }
}

TEST_F(ServerLinkTest, AServerKilledDuringASendEndsWithEachRowOnce) {
  Queue(3000);
  auto link = Link(server.Url());
  ASSERT_TRUE(Until(*link, [&] { return server.Count("scores") > 0; }));
  server.Stop(true);
  ASSERT_TRUE(Until(*link, [&] { return !states.empty() && states.back() == State::Down; }));
  server.Start();
  ASSERT_TRUE(Until(
      *link, [&] { return Waiting() == 0; }, 60));
  EXPECT_EQ(server.Count("scores"), 3000);
  EXPECT_EQ(ServerIds("scores"), std::set<std::string>(queued.begin(), queued.end()));
  // An Up and the Down right after it may fall between two looks: the last two are what the player hears.
  ASSERT_GE(states.size(), 2u);
  EXPECT_EQ(states[states.size() - 2], State::Down);
  EXPECT_EQ(states.back(), State::Up);
}

TEST_F(ServerLinkTest, ARefusedPasswordIsReportedWithoutThePasswordAndKeepsTheRows) {
  Queue(2);
  const std::string wrong = "wrong-horse-battery";
  auto link = Link(server.Url(wrong));
  ASSERT_TRUE(Until(*link, [&] { return !states.empty(); }));
  EXPECT_EQ(states.front(), State::Down);
  EXPECT_NE(problems.front().find("password authentication failed"), std::string::npos) << problems.front();
  EXPECT_EQ(problems.front().find(wrong), std::string::npos);
  link.reset();
  EXPECT_EQ(Waiting(), 2);
  EXPECT_EQ(server.Count("scores"), 0);
  EXPECT_EQ(platform::ConnectionString::Describe(server.Url(wrong)),
            "host=127.0.0.1 port=" + std::to_string(server.port()) + " dbname=postgres user=game");
  EXPECT_EQ(platform::ConnectionString::Scrub(server.Url(wrong), "for " + wrong + "!"), "for ***!");
  for (const std::string& line : lines) EXPECT_EQ(line.find(wrong), std::string::npos) << line;
}

// A server that takes the connection and never answers keeps the link connecting: a program quitting then
// does not wait out the connect timeout (ten minutes here), and what waited stays in the outbox.
TEST_F(ServerLinkTest, ALinkConnectingToAServerThatNeverAnswersStopsWhenAsked) {
  Queue(1);
  const int silent = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  ASSERT_EQ(::bind(silent, reinterpret_cast<sockaddr*>(&address), size), 0);
  ASSERT_EQ(::listen(silent, 4), 0);
  ASSERT_EQ(::getsockname(silent, reinterpret_cast<sockaddr*>(&address), &size), 0);
  auto link = Link("host=127.0.0.1 port=" + std::to_string(ntohs(address.sin_port)) +
                   " connect_timeout=600 sslmode=disable dbname=postgres user=game");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the link waits for the server's first answer
  auto stopped = std::async(std::launch::async, [&] { link.reset(); });
  EXPECT_EQ(stopped.wait_for(std::chrono::seconds(30)), std::future_status::ready) << "the link waited on";
  ::close(silent);  // a link still waiting learns the server is gone
  stopped.wait();
  EXPECT_EQ(Waiting(), 1);
}

TEST_F(ServerLinkTest, AServerOfAnotherSchemaVersionIsNotWrittenTo) {
  server.Admin("UPDATE numbrook_schema SET version = 2");
  Queue(5);
  auto link = Link(server.Url());
  ASSERT_TRUE(Until(*link, [&] { return !states.empty(); }));
  EXPECT_EQ(states.front(), State::WrongSchema);
  EXPECT_NE(problems.front().find("version 2"), std::string::npos) << problems.front();
  std::this_thread::sleep_for(std::chrono::seconds(1));  // retries meanwhile
  EXPECT_EQ(server.Count("scores"), 0);
  EXPECT_EQ(Waiting(), 5);
  // Once the server speaks the program's version, what waited goes.
  server.Admin("UPDATE numbrook_schema SET version = 1");
  ASSERT_TRUE(Until(*link, [&] { return Waiting() == 0; }));
  EXPECT_EQ(server.Count("scores"), 5);
}

// The scores' table on a tablespace of a tiny tmpfs, filled to the brim; skipped where nothing may be mounted.
TEST_F(ServerLinkTest, AFullDiskOnTheServerKeepsTheRowsUntilThereIsRoom) {
  const std::filesystem::path mount = server.folder() / "tiny";
  std::filesystem::create_directory(mount);
  const std::string mountCommand = "mount -t tmpfs -o size=2m tmpfs " + mount.string() + " 2>/dev/null";
  if (std::system(mountCommand.c_str()) != 0) GTEST_SKIP() << "cannot mount a tmpfs here (needs root)";
  struct Unmount {
    std::string at;
    ~Unmount() { std::system(("umount -l " + at).c_str()); }
  } unmount{mount.string()};
  std::filesystem::create_directory(mount / "space");
  server.Chown(mount / "space");
  server.Admin("CREATE TABLESPACE tiny LOCATION '" + (mount / "space").string() + "'");
  server.Admin(
      "ALTER TABLE scores SET TABLESPACE tiny; ALTER INDEX scores_pkey SET TABLESPACE tiny; "
      "ALTER INDEX scores_ranking SET TABLESPACE tiny");
  {
    std::ofstream filler(mount / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size()) && filler.flush()) {
    }
  }
  Queue(400);
  auto link = Link(server.Url());
  ASSERT_TRUE(Until(*link, [&] { return !states.empty(); }));
  EXPECT_EQ(states.front(), State::Down);
  EXPECT_NE(problems.front().find("No space left"), std::string::npos) << problems.front();
  EXPECT_EQ(server.Count("scores"), 0);
  EXPECT_EQ(Waiting(), 400);
  std::filesystem::remove(mount / "filler");
  ASSERT_TRUE(Until(*link, [&] { return Waiting() == 0; }));
  EXPECT_EQ(server.Count("scores"), 400);
  link.reset();
  server.Admin(
      "ALTER TABLE scores SET TABLESPACE pg_default; ALTER INDEX scores_pkey SET TABLESPACE pg_default; "
      "ALTER INDEX scores_ranking SET TABLESPACE pg_default");
  server.Admin("DROP TABLESPACE tiny");
}

// TLS as the connection string asks for it: verify-full takes a server whose certificate names the host
// asked for, and refuses one reached under another name.
TEST_F(ServerLinkTest, VerifyFullRefusesAServerWhoseCertificateNamesAnotherHost) {
  const std::string cert = (server.folder() / "server.crt").string(), key = (server.folder() / "server.key").string();
  const std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=localhost -keyout " + key +
                           " -out " + cert + " >/dev/null 2>&1";
  if (std::system(make.c_str()) != 0) GTEST_SKIP() << "no openssl to make a certificate";
  std::filesystem::permissions(key, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  server.Chown(key);
  server.Chown(cert);
  server.Admin("ALTER SYSTEM SET ssl_cert_file = '" + cert + "'");
  server.Admin("ALTER SYSTEM SET ssl_key_file = '" + key + "'");
  server.Admin("ALTER SYSTEM SET ssl = on");
  server.Admin("SELECT pg_reload_conf()");
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  auto url = [&](const std::string& host) {
    return "host=" + host + " port=" + std::to_string(server.port()) +
           " dbname=postgres user=game password=" + testing_support::PgServer::kPassword +
           " sslmode=verify-full sslrootcert=" + cert;
  };
  platform::PgConnection named(url("localhost"));
  EXPECT_TRUE(named.Ok()) << named.Error();
  platform::PgConnection other(url("127.0.0.1"));
  EXPECT_FALSE(other.Ok());
  EXPECT_NE(other.Error().find("does not match host name"), std::string::npos) << other.Error();
}

}  // namespace
