/*
 * Runs the games service against a real database file and checks what happens to scores, rounds
 * and replays while another connection holds the file's lock. The service hands its work to a
 * store that runs on its own thread, and results come back through callbacks as frames are
 * stepped. A write that meets the lock is reported as not stored, stays pending in memory and is
 * tried again at the next store, refresh or exit. The second fixture adds the folder of replays
 * kept beside the database, which follows the best rounds of the history.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/replay/RecordingCodec.h"
#include "platform/OtherCopy.h"
#include "platform/games/GamesService.h"
#include "support/EngineFixture.h"
#include "support/PlayRounds.h"
#include "support/StoredScores.h"

namespace {

using testing_support::OtherCopy;
using testing_support::StoredScores;

// The games stand-in against a real database file, with another copy's lock held by the test's own connection.
class GamesServiceTest : public testing_support::EngineFixture {
 protected:
  std::string Path() const { return (dir / "data" / "scores.db").string(); }
  // Gives a service that has finished signing in. The path and the settle flag are set before the
  // service is initialized and activated, and the 40 frames give the sign-in time to complete.
  // With settle on, a single Step is enough to hear the result of work that meets no lock.
  platform::GamesService& SignedIn(bool settle) {
    { platform::ScoreStore made(Path()); }  // there for the other copy to lock
    auto& service = world().CreateObject("GamesService").AddComponent<platform::GamesService>();
    service.databasePath = Path();
    service.settleEachFrame = settle;
    service.InitializeInstance({});
    service.Activate();
    service.Authenticate(nullptr);
    Step(40);
    EXPECT_TRUE(service.Authenticated());
    return service;
  }
  // Steps frames until `done`, giving the store's thread real time between them; false after 10 seconds.
  bool StepUntil(const std::function<bool()>& done) {
    // The limit is in real time because the store's thread does not run on the stepped clock:
    // frames alone could pass before it had done anything.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < giveUp) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Asks once more, so a condition met in the last step before the limit still counts.
    return done();
  }
  bool LoggedPart(engine::LogLevel level, const std::string& part) {
    return std::any_of(logLines.begin(), logLines.end(),
                       [&](auto& l) { return l.level == level && l.text.find(part) != std::string::npos; });
  }
  // One entry for each report heard, in the order heard; true means stored.
  std::vector<bool> outcomes;
  std::function<void(bool)> Note() {
    return [this](bool stored) { outcomes.push_back(stored); };
  }
};

TEST_F(GamesServiceTest, ALockHeldElsewhereNeverHoldsUpTheFrame) {
  auto& service = SignedIn(false);
  {
    // Takes the lock when made and lets go at the end of its scope, so the braces mark how long
    // the file is locked.
    OtherCopy other(Path());
    service.ReportScore(7, "b", Note());
    Step();
    EXPECT_TRUE(outcomes.empty()) << "the frame went on while the store waits for the lock";
    EXPECT_EQ(service.PendingScores(), 1u);
  }  // the other copy lets go while the store still waits
  ASSERT_TRUE(StepUntil([&] { return !outcomes.empty(); }));
  EXPECT_EQ(outcomes, std::vector<bool>{true}) << "stored by the attempt that waited for the lock";
  EXPECT_EQ(service.PendingScores(), 0u);
  EXPECT_FALSE(LoggedPart(engine::LogLevel::Error, "could not store"));
  EXPECT_EQ(StoredScores(Path()).size(), 1u);
}

TEST_F(GamesServiceTest, HeadlessEachStepDeliversWhatNeedsNoLock) {
  auto& service = SignedIn(true);
  service.ReportScore(7, "b", Note());
  service.ReportScore(9, "a", Note());
  Step();
  EXPECT_EQ(outcomes, (std::vector<bool>{true, true}));
  ASSERT_EQ(service.Scores().size(), 2u);
  // Board "a" comes first though it was reported second, so the list does not follow the order of
  // the reports.
  EXPECT_EQ(service.Scores()[0].board, "a");
  EXPECT_EQ(service.Scores()[1].score, 7);
  EXPECT_FALSE(service.StoreBusy());
}

TEST_F(GamesServiceTest, ALookWhileLockedShowsTheScoresReadLastAndSaysBusy) {
  auto& service = SignedIn(true);
  // A short wait makes an attempt against the lock give up soon, so the test hears of the failure
  // well within the limit of StepUntil.
  service.busyMilliseconds = 50;
  service.ReportScore(7, "b", Note());
  Step();
  ASSERT_EQ(service.Scores().size(), 1u);
  {
    OtherCopy other(Path());
    service.ShowLeaderboardUI("b");
    ASSERT_TRUE(StepUntil([&] { return service.StoreBusy(); }));
    EXPECT_EQ(service.Scores().size(), 1u) << "what was read last";
    service.ReportScore(9, "b", Note());
    ASSERT_TRUE(StepUntil([&] { return outcomes.size() == 2; }));
    // False does not mean lost: the score stays pending, and storing it later does not run the
    // callback a second time.
    EXPECT_FALSE(outcomes[1]) << "not stored yet";
    EXPECT_EQ(service.PendingScores(), 1u);
    EXPECT_TRUE(LoggedPart(engine::LogLevel::Warning, "keeps 1 score(s) to store later"));
  }
  // The lock is gone by now. This one call both stores the pending 9 and reads the list again,
  // which is why two scores turn up.
  service.Refresh();  // the next look
  ASSERT_TRUE(StepUntil([&] { return service.Scores().size() == 2; }));
  EXPECT_FALSE(service.StoreBusy());
  EXPECT_EQ(service.PendingScores(), 0u);
  EXPECT_EQ(outcomes.size(), 2u) << "each report hears once";
}

TEST_F(GamesServiceTest, AScoreStillWaitingAtExitIsStoredThen) {
  auto& service = SignedIn(true);
  service.busyMilliseconds = 50;
  {
    OtherCopy other(Path());
    service.ReportScore(7, "b", Note());
    ASSERT_TRUE(StepUntil([&] { return !outcomes.empty(); }));
    EXPECT_EQ(service.PendingScores(), 1u);
  }
  // No frame is stepped between the release of the lock and the exit, so it is the exit that
  // stores the score.
  eng->Close();
  EXPECT_FALSE(eng->services().ExitFailed());
  EXPECT_EQ(StoredScores(Path()).size(), 1u);
}

TEST_F(GamesServiceTest, ScoresThatCannotBeStoredByTheExitFailIt) {
  auto& service = SignedIn(true);
  service.busyMilliseconds = 50;
  // Not in a scope of its own, because the lock has to last through Close.
  OtherCopy other(Path());
  service.ReportScore(7, "b", Note());
  service.ReportScore(8, "b", Note());
  ASSERT_TRUE(StepUntil([&] { return outcomes.size() == 2; }));
  eng->Close();  // waits for the lock as long as the exit allows
  EXPECT_TRUE(eng->services().ExitFailed());
  EXPECT_TRUE(LoggedPart(engine::LogLevel::Error, "could not store 2 score(s) before exit"));
  // Ends the other copy's transaction, so that its lock is out of the way when the file is read
  // below.
  EXPECT_TRUE(other.Exec("COMMIT"));
  EXPECT_TRUE(StoredScores(Path()).empty());
}

TEST_F(GamesServiceTest, ARoundEndingWhileLockedWaitsInMemoryForTheNextStoreOrTheExit) {
  auto& service = SignedIn(true);
  service.busyMilliseconds = 50;
  std::vector<platform::RoundOutcome> heard;
  auto note = [&](const platform::RoundOutcome& outcome) { heard.push_back(outcome); };
  // Opens the file afresh and reads the rounds in the order the store gives them; it is called
  // once the service has closed.
  auto stored = [&] {
    std::vector<std::int64_t> scores;
    platform::ScoreStore(Path()).History()->ForEachRound([&](auto& round) { scores.push_back(round.score); });
    return scores;
  };
  {
    OtherCopy other(Path());
    service.RecordRound(testing_support::Round("quiz", 5), note);
    Step();
    EXPECT_TRUE(heard.empty()) << "the frame went on while the store waits for the lock";
    ASSERT_TRUE(StepUntil([&] { return !heard.empty(); }));
    EXPECT_FALSE(heard[0].stored);
    // The file could not be read and this run has not yet heard of a best, so there is nothing to
    // compare the 5 with.
    EXPECT_FALSE(heard[0].bestKnown);
    EXPECT_EQ(service.PendingRounds(), 1u);
    EXPECT_TRUE(LoggedPart(engine::LogLevel::Warning, "keeps 1 round(s) of the play history to store later"));
  }
  service.RecordRound(testing_support::Round("quiz", 7), note);
  Step();
  // One outcome for each round: the 5 that waited is stored along with the 7 but is not reported
  // again.
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_TRUE(heard[1].stored);
  EXPECT_EQ(heard[1].previousBest, 5) << "the round that waited went first";
  EXPECT_TRUE(heard[1].newBest);
  EXPECT_EQ(service.PendingRounds(), 0u);
  EXPECT_FALSE(service.StoreBusy()) << "storing a round reads no scores, so it says nothing of them";
  {
    OtherCopy other(Path());
    service.RecordRound(testing_support::Round("quiz", 6), note);
    // This round meets the lock, yet the run knows the 7 from the outcome before, so it can still
    // tell that 6 is no new best.
    ASSERT_TRUE(StepUntil([&] { return heard.size() == 3; }));
    EXPECT_FALSE(heard[2].stored);
    EXPECT_TRUE(heard[2].bestKnown) << "from the best this run heard of, 7";
    EXPECT_EQ(heard[2].previousBest, 7);
    EXPECT_FALSE(heard[2].newBest);
  }
  eng->Close();
  EXPECT_FALSE(eng->services().ExitFailed());
  // The 6 was pending at Close, so its place at the end shows that the exit stores rounds too.
  EXPECT_EQ(stored(), (std::vector<std::int64_t>{5, 7, 6}));
}

}  // namespace

namespace {

// A round of `game` and `mode` recorded from its start: a replay the games service keeps and offers.
std::string RecordedRound(const std::string& game, const std::string& mode, std::uint32_t mark) {
  // The mark goes into the start of the round, so recordings of one game and mode with different
  // marks have different bytes and a test can tell which of them was kept.
  engine::Recording recording;
  recording.header.round = engine::RoundStart{game, mode, "", {mark, 2, 3, 4}};
  recording.totalSteps = 10;
  return engine::RecordingCodec::Encode(recording);
}

class KeptReplayTest : public GamesServiceTest {
 protected:
  // Opens the folder beside the database directly, so a test can look at a replay, or put one
  // there, without going through the service.
  platform::ReplayShelf Shelf() const { return platform::ReplayShelf((dir / "data" / "replays").string()); }
  std::optional<std::vector<platform::ModeStats>> ReadStats(platform::GamesService& service) {
    // The outer optional tells whether the callback has run, the inner one whether the statistics
    // could be read. With a single optional, a failed read would look like one still under way and
    // the wait would run to its limit.
    std::optional<std::optional<std::vector<platform::ModeStats>>> read;
    service.ReadHistory([&](const auto& stats) { read = stats; });
    EXPECT_TRUE(StepUntil([&] { return read.has_value(); }));
    return read ? *read : std::nullopt;
  }
  // Returns once the outcome is heard, so the caller may look at the shelf right away. `fewer`
  // also switches the game from quiz to puzzle.
  void Record(platform::GamesService& service, std::int64_t score, std::string replay, bool fewer = false,
              const std::string& mode = "NORMAL") {
    platform::PlayRound round = testing_support::Round(fewer ? "puzzle" : "quiz", score, mode);
    round.fewerIsBetter = fewer;
    round.replay = std::move(replay);
    bool heard = false;
    service.RecordRound(round, [&](const platform::RoundOutcome&) { heard = true; });
    EXPECT_TRUE(StepUntil([&] { return heard; }));
  }
};

TEST_F(KeptReplayTest, OnlyABetterRoundReplacesTheReplayOfTheBest) {
  auto& service = SignedIn(true);
  EXPECT_EQ(service.ReplayFolder(), Shelf().Folder());
  const std::string first = RecordedRound("quiz", "NORMAL", 1);
  Record(service, 10, first);
  EXPECT_EQ(Shelf().Load("quiz", "NORMAL").text, first) << "the first round is a best";
  Record(service, 9, RecordedRound("quiz", "NORMAL", 2));
  Record(service, 10, RecordedRound("quiz", "NORMAL", 3));
  EXPECT_EQ(Shelf().Load("quiz", "NORMAL").text, first) << "neither a lower nor an equal score replaces it";
  const std::string better = RecordedRound("quiz", "NORMAL", 4);
  Record(service, 11, better);
  EXPECT_EQ(Shelf().Load("quiz", "NORMAL").text, better);
  // Where fewer moves are better, fewer replace it.
  Record(service, 40, "forty", true, "4x4");
  Record(service, 50, "fifty", true, "4x4");
  // The first round, 40, is a best, 50 is worse and leaves "forty" in place, and 30 replaces it.
  // Plain words do as replays here, since keeping one does not need it to decode.
  Record(service, 30, "thirty", true, "4x4");
  EXPECT_EQ(Shelf().Load("puzzle", "4x4").text, "thirty");
}

TEST_F(KeptReplayTest, TheStatisticsOfferOnlyAWholeReplayOfTheirGameAndModeAndSayOnceWhenOneIsNone) {
  auto& service = SignedIn(true);
  // Makes sure the helper's recordings decode, so that a replay refused below is refused for what
  // the test did to it.
  const auto decoded = engine::RecordingCodec::Decode(RecordedRound("quiz", "NORMAL", 1));
  ASSERT_TRUE(decoded.recording) << decoded.problem;
  Record(service, 10, RecordedRound("quiz", "NORMAL", 1));
  Record(service, 3, RecordedRound("quiz", "PRACTICE:ops=+", 1), false, "PRACTICE:ops=+");
  Record(service, 20, "", false, "PRACTICE:ops=-");
  // Both files are put on the shelf past the service: the first is no whole recording, the second
  // is whole but belongs to the mode NORMAL.
  ASSERT_TRUE(Shelf().Keep("quiz", "PRACTICE:ops=+", "NBRP cut short"));
  ASSERT_TRUE(Shelf().Keep("quiz", "PRACTICE:ops=-", RecordedRound("quiz", "NORMAL", 1)));
  // The second read has to give the same answer without logging the two files again.
  for (int read = 0; read < 2; ++read) {
    const auto stats = ReadStats(service);
    ASSERT_TRUE(stats);
    std::map<std::string, bool> offered;
    for (const auto& mode : *stats) offered[mode.mode] = mode.replayKept;
    EXPECT_EQ(offered,
              (std::map<std::string, bool>{{"NORMAL", true}, {"PRACTICE:ops=+", false}, {"PRACTICE:ops=-", false}}));
  }
  EXPECT_EQ(std::count_if(logLines.begin(), logLines.end(),
                          [](auto& l) { return l.text.find("ignored the replay") != std::string::npos; }),
            2)
      << "one line for each file that is none, however often the statistics are read";

  // Two optionals again: the outer one is set when the callback runs, the inner one holds the
  // bytes if there are some.
  std::optional<std::optional<std::string>> loaded;
  service.LoadReplay("quiz", "NORMAL", [&](const auto& bytes) { loaded = bytes; });
  ASSERT_TRUE(StepUntil([&] { return loaded.has_value(); }));
  EXPECT_EQ(*loaded, RecordedRound("quiz", "NORMAL", 1));

  bool cleared = false;
  service.ClearHistory([&](bool ok) { cleared = ok; });
  ASSERT_TRUE(StepUntil([&] { return cleared; }));
  // ENOENT means that the file is not there at all, as opposed to being there and not readable.
  EXPECT_EQ(Shelf().Load("quiz", "NORMAL").error, ENOENT) << "the bests go with the history";
}

TEST_F(KeptReplayTest, WhileAReplayIsWatchedNothingIsStored) {
  auto& service = SignedIn(true);
  Record(service, 10, "best");
  service.SetWatching(true);
  platform::RoundOutcome outcome;
  // Set to true beforehand, so the false expected below can only come from the callback.
  outcome.stored = true;
  service.RecordRound(testing_support::Round("quiz", 50), [&](const platform::RoundOutcome& o) { outcome = o; });
  std::optional<bool> scored;
  service.ReportScore(50, "numbrook_ranking.quiz", [&](bool stored) { scored = stored; });
  Step(5);
  // Watching ends before the checks, which then see what the service kept from the time it was on.
  service.SetWatching(false);
  EXPECT_FALSE(outcome.stored);
  EXPECT_FALSE(outcome.newBest);
  EXPECT_EQ(scored, false);
  const auto stats = ReadStats(service);
  ASSERT_TRUE(stats && stats->size() == 1u);
  // Just the round of 10 from before the watching; the 50 would have made it two.
  EXPECT_EQ(stats->front().rounds, 1);
  EXPECT_EQ(testing_support::StoredScores(Path()).size(), 0u);
  EXPECT_EQ(Shelf().Load("quiz", "NORMAL").text, "best");
}

}  // namespace
