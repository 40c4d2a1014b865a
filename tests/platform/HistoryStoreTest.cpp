/*
 * Checks the history of rounds that shares a database file with the scores: its totals and bests,
 * the upgrade of older files, and how it bears a lock, damaged rows and two writers. The fixture's
 * helpers open a store for one call and close it again, so what a test reads back has been through
 * the file. OtherCopy is a plain second connection, used to hold the lock or to change tables
 * behind the store's back. By default it holds the lock; given false, it leaves the file free for
 * others.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/OtherCopy.h"
#include "platform/games/HistorySchema.h"
#include "platform/games/Outbox.h"
#include "platform/games/ScoreStore.h"
#include "support/EngineFixture.h"
#include "support/PlayRounds.h"
#include "support/StoredScores.h"

namespace {

using platform::ModeStats;
using platform::PlayRound;
using platform::ScoreStore;
using testing_support::OtherCopy;
using testing_support::Round;

class HistoryStoreTest : public testing_support::EngineFixture {
 protected:
  std::string Path() const { return (dir / "data" / "scores.db").string(); }
  // An empty result means that the round was not stored.
  std::optional<platform::RoundOutcome> Add(const PlayRound& round) { return ScoreStore(Path()).History()->Add(round); }
  std::vector<ModeStats> Stats() { return ScoreStore(Path()).History()->Stats().value_or(std::vector<ModeStats>{}); }
  // The pointer leads into the vector passed in, so that vector has to outlive it; null means that
  // the game and mode have no statistics.
  const ModeStats* Of(const std::vector<ModeStats>& modes, const std::string& game,
                      const std::string& mode = "NORMAL") {
    auto it = std::find_if(modes.begin(), modes.end(), [&](auto& m) { return m.game == game && m.mode == mode; });
    return it == modes.end() ? nullptr : &*it;
  }
  std::vector<PlayRound> Rounds() {
    std::vector<PlayRound> rounds;
    ScoreStore(Path()).History()->ForEachRound([&](const PlayRound& round) { rounds.push_back(round); });
    return rounds;
  }
  // Counts lines and not what they tell of, so one line about three rows counts as 1.
  int WarningsWith(const std::string& part) {
    return static_cast<int>(std::count_if(logLines.begin(), logLines.end(), [&](auto& l) {
      return l.level == engine::LogLevel::Warning && l.text.find(part) != std::string::npos;
    }));
  }
};

PlayRound Quiz(std::int64_t score, std::vector<platform::QuizAnswer> answers) {
  PlayRound round = Round("quiz", score);
  round.answers = std::move(answers);
  return round;
}

// A cleared stage scores 20 and a failed one 7, both in the round and in its shooter part.
PlayRound Shooter(const std::string& stage, bool cleared, double seconds) {
  PlayRound round = Round("shooter", cleared ? 20 : 7);
  round.seconds = seconds;
  round.shooter = platform::ShooterOutcome{stage, cleared, cleared ? 3 : 0, cleared ? 20 : 7};
  return round;
}

TEST_F(HistoryStoreTest, EveryGameAndModeAddsUpAcrossReopening) {
  // 12 cards rounds of one mode: the last 10 average leaves out the first two.
  for (int i = 1; i <= 12; ++i) {
    PlayRound cards = Round("cards", i * 100, "EASY.MIN_1");
    cards.maxChain = i == 4 ? 9 : 2;
    // Odd rounds have one miss and even ones none: 6 misses in 12 rounds give the 0.5 expected
    // below.
    cards.missCount = i % 2;
    ASSERT_TRUE(Add(cards));
  }
  PlayRound left = Round("cards", 99999, "EASY.MIN_1");
  // The score and the chain are far above the others, so they would show at once if an abandoned
  // round counted towards a best. Its 12 seconds do count.
  left.abandoned = true;
  left.maxChain = 50;
  left.seconds = 12;
  ASSERT_TRUE(Add(left));
  ASSERT_TRUE(Add(Round("cards", 5, "HARD.NORMAL")));
  // The question 7 ? 3 = 4 missed twice, 9 ? 3 = 3 once; one right + answer.
  ASSERT_TRUE(
      Add(Quiz(1, {{7, 3, 4, '-', '+', false, 2.0}, {2, 2, 4, '+', '+', true, 1.0}, {9, 3, 3, '/', '*', false, 3.0}})));
  // The same question missed with another wrong operator. Misses are gathered by question, so this
  // makes two for 7 ? 3 = 4 and not one for each answer.
  ASSERT_TRUE(Add(Quiz(0, {{7, 3, 4, '-', '*', false, 4.0}})));
  for (auto [moves, seconds] : {std::pair{30, 50.0}, {24, 61.0}, {41, 33.0}}) {
    PlayRound puzzle = Round("puzzle", moves);
    puzzle.fewerIsBetter = true;
    puzzle.seconds = seconds;
    ASSERT_TRUE(Add(puzzle));
  }
  ASSERT_TRUE(Add(Shooter("1-1", false, 40)));
  ASSERT_TRUE(Add(Shooter("1-1", true, 95)));
  ASSERT_TRUE(Add(Shooter("1-1", true, 80)));
  ASSERT_TRUE(Add(Shooter("1-2", false, 10)));

  const auto modes = Stats();  // each Add above was a store opened and closed
  // Cards has two modes, and quiz, puzzle and shooter have one each.
  ASSERT_EQ(modes.size(), 5u);
  const ModeStats* cards = Of(modes, "cards", "EASY.MIN_1");
  ASSERT_NE(cards, nullptr);
  EXPECT_EQ(cards->rounds, 12);
  EXPECT_EQ(cards->abandoned, 1);
  EXPECT_EQ(cards->best, 1200) << "an abandoned round is never the best";
  EXPECT_DOUBLE_EQ(*cards->averageLast10, 750.0);  // 300 … 1200
  EXPECT_DOUBLE_EQ(cards->secondsPlayed, 12 * 60 + 12.0) << "abandoned time is time played";
  EXPECT_EQ(cards->lastScores.front(), 100);
  EXPECT_EQ(cards->lastScores.back(), 1200);
  EXPECT_EQ(cards->bestChain, 9);
  EXPECT_DOUBLE_EQ(cards->missesPerRound, 0.5);
  EXPECT_EQ(Of(modes, "cards", "HARD.NORMAL")->rounds, 1);

  const ModeStats* quiz = Of(modes, "quiz");
  ASSERT_NE(quiz, nullptr);
  ASSERT_EQ(quiz->operators.size(), 3u);  // by the question's operator: + - /
  EXPECT_EQ(quiz->operators[0].op, '+');
  EXPECT_EQ(quiz->operators[0].correct, 1);
  EXPECT_EQ(quiz->operators[1].op, '-');
  EXPECT_EQ(quiz->operators[1].asked, 2);
  EXPECT_EQ(quiz->operators[1].correct, 0);
  // The two minus questions took 2 and 4 seconds; wrong answers count towards the mean.
  EXPECT_DOUBLE_EQ(quiz->operators[1].meanSeconds, 3.0);
  ASSERT_EQ(quiz->missedMost.size(), 2u);
  EXPECT_EQ(quiz->missedMost[0].left, 7);
  EXPECT_EQ(quiz->missedMost[0].misses, 2);

  const ModeStats* puzzle = Of(modes, "puzzle");
  EXPECT_EQ(puzzle->best, 24) << "fewest moves";
  // The fastest round is the one with 41 moves, not the one with 24: the best time and the best
  // score are found separately.
  EXPECT_DOUBLE_EQ(*puzzle->bestSeconds, 33.0);

  const ModeStats* shooter = Of(modes, "shooter");
  ASSERT_EQ(shooter->stages.size(), 2u);
  EXPECT_EQ(shooter->stages[0].stage, "1-1");
  EXPECT_EQ(shooter->stages[0].played, 3);
  EXPECT_EQ(shooter->stages[0].cleared, 2);
  // The failed try took 40 seconds, less than either clear, but only the clears of 95 and 80 are
  // compared.
  EXPECT_DOUBLE_EQ(*shooter->stages[0].bestSeconds, 80.0);
  EXPECT_FALSE(shooter->stages[1].bestSeconds) << "never cleared";
  EXPECT_TRUE(shooter->operators.empty() && puzzle->operators.empty() && quiz->stages.empty())
      << "each game's own, though they share the mode's name";
}

TEST_F(HistoryStoreTest, ABestMustBeatThePreviousOne) {
  struct Case {
    const char* game;
    std::int64_t score;
    bool abandoned;
    std::optional<std::int64_t> previous;
    bool newBest;
  };
  // The rows run in order on one file, so each previous best comes from the rows above it. Moving
  // or adding a row changes what the later ones must expect, and also the indexes used after the
  // loop.
  const Case cases[] = {
      {"quiz", 10, false, std::nullopt, true},  // the first is a best
      {"quiz", 10, false, 10, false},           // an equal one is not
      {"quiz", 30, true, 10, false},            // nor an abandoned one, which sets no best
      {"quiz", 11, false, 10, true},           {"quiz", 4, false, 11, false}, {"puzzle", 40, false, std::nullopt, true},
      {"puzzle", 41, false, 40, false},  // fewer moves are better
      {"puzzle", 39, false, 40, true},
  };
  std::int64_t total = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.game) + " " + std::to_string(c.score));
    PlayRound round = Round(c.game, c.score);
    round.abandoned = c.abandoned;
    round.fewerIsBetter = std::string(c.game) == "puzzle";
    auto outcome = Add(round);
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->stored && outcome->bestKnown);
    EXPECT_EQ(outcome->previousBest, c.previous);
    EXPECT_EQ(outcome->newBest, c.newBest);
    // Finished quiz rounds add up to 10 + 10 + 11 + 4 = 35, the total that the last quiz round
    // must carry.
    if (std::string(c.game) == "quiz" && !c.abandoned) total += c.score;
  }
  const auto rounds = Rounds();
  ASSERT_EQ(rounds.size(), std::size(cases));
  // This is the round that scored 4: it carries the best of its game so far, not its own score.
  EXPECT_EQ(rounds[4].highScore, 11) << "the best of the game and mode, this round's included";
  EXPECT_EQ(rounds[4].totalScore, total);
  EXPECT_EQ(rounds[7].highScore, 39);
}

TEST_F(HistoryStoreTest, ADatabaseOfTheScoresAloneGainsTheHistoryAndKeepsEveryScore) {
  // SQLite creates a missing file but not the folder it belongs in.
  std::filesystem::create_directories(dir / "data");
  {
    // The file as the program made it before the history: one table, version 0.
    OtherCopy before(Path(), false);
    ASSERT_TRUE(
        before.Exec("CREATE TABLE scores (id INTEGER PRIMARY KEY, board TEXT NOT NULL, "
                    "score INTEGER NOT NULL, sent_at TEXT NOT NULL)"));
    ASSERT_TRUE(
        before.Exec("INSERT INTO scores (board, score, sent_at) VALUES ('numbrook_ranking', 31, 'then'), "
                    "('numbrook_ranking.quiz', 12, 'later')"));
    ASSERT_EQ(platform::HistorySchema::VersionOf(before.db()), 0);
  }
  // Opening the store for this round is what brings the old file up to date; no separate call is
  // made for it.
  ASSERT_TRUE(Add(Round("quiz", 20)));
  OtherCopy after(Path(), false);
  EXPECT_EQ(platform::HistorySchema::VersionOf(after.db()), platform::HistorySchema::kVersion);
  const auto scores = testing_support::StoredScores(Path());
  ASSERT_EQ(scores.size(), 2u);
  EXPECT_EQ(scores[0].score, 31);
  EXPECT_EQ(scores[1].sentAt, "later");
  EXPECT_EQ(Rounds().size(), 1u);
}

TEST_F(HistoryStoreTest, ADatabaseOfTheHistoryGainsTheOutboxAndKeepsEveryRow) {
  ASSERT_TRUE(Add(Round("quiz", 20)));
  {
    // The scope closes the store before the other connection drops tables from the same file.
    platform::ScoreStore store(Path());
    ASSERT_TRUE(store.Add("numbrook_ranking.quiz", 20, "then"));
  }
  {
    // The file as the program made it before the outbox: version 1.
    OtherCopy before(Path(), false);
    // The version has to go back together with the tables, since it is what tells the store which
    // steps a file still needs.
    ASSERT_TRUE(
        before.Exec("DROP TABLE outbox_scores; DROP TABLE outbox_rounds; DROP TABLE outbox_machine; "
                    "PRAGMA user_version = 1"));
  }
  ASSERT_TRUE(Add(Round("quiz", 21)));
  OtherCopy after(Path(), false);
  EXPECT_EQ(platform::HistorySchema::VersionOf(after.db()), 2);
  EXPECT_EQ(platform::Outbox::Count(after.db()), 0) << "the outbox is there, empty";
  EXPECT_EQ(testing_support::StoredScores(Path()).size(), 1u);
  EXPECT_EQ(Rounds().size(), 2u);
}

TEST_F(HistoryStoreTest, ALockedDatabaseStoresNoRoundAndIsNeverTakenForDamage) {
  ASSERT_TRUE(Add(Round("quiz", 20)));
  OtherCopy other(Path());
  ScoreStore::Options shortWait;
  shortWait.busyMilliseconds = 50;
  ScoreStore store(Path(), shortWait);
  auto history = store.History();
  // The lock may show either as no history at all or as a round that is not added; both count as
  // not stored.
  EXPECT_FALSE(history && history->Add(Round("quiz", 21))) << "not stored while another copy holds the file";
  // A file of this name would mean that the locked database had been set aside as damaged.
  EXPECT_FALSE(std::filesystem::exists(Path() + ".corrupt"));
  EXPECT_TRUE(other.Exec("COMMIT"));
  // The same store goes on working once the lock is gone; it need not be opened again.
  ASSERT_TRUE(store.History());
  EXPECT_TRUE(store.History()->Add(Round("quiz", 21)));
  EXPECT_EQ(Rounds().size(), 2u);
}

TEST_F(HistoryStoreTest, ADamagedRowIsSkippedWithOneLine) {
  ASSERT_TRUE(Add(Round("quiz", 20)));
  {
    OtherCopy vandal(Path(), false);
    // The values stand for game, mode, history type, score, seconds, time played and abandoned, in
    // that order. SQLite keeps a text that is no number as text even in a number column, so such
    // rows can really be in a file.
    const char* rows[] = {
        "X'07', 'NORMAL', 0, 5, 1.0, 0, 0",        // a game whose name is no text
        "'quiz', 'NORMAL', 0, 'lots', 1.0, 0, 0",  // a score that is no number
        "'quiz', 'NORMAL', 0, 5, 1.0, 'yesterday', 0",
    };
    for (const char* values : rows)
      ASSERT_TRUE(vandal.Exec((std::string("INSERT INTO rounds (game, mode, history_type, score, seconds, played_at, "
                                           "abandoned, erase_count, miss_count, max_chain, clear_time_sec, "
                                           "high_score, total_score, fewer_is_better) VALUES (") +
                               values + ", 0, 0, 0, 0, 0, 0, 0)")
                                  .c_str()));
  }
  ASSERT_TRUE(Add(Round("quiz", 22)));
  // Drops the lines logged so far, so that the count below covers this one read.
  logLines.clear();
  const auto rounds = Rounds();
  ASSERT_EQ(rounds.size(), 2u);
  EXPECT_EQ(rounds[1].score, 22);
  EXPECT_EQ(WarningsWith("skipped 3 damaged round(s)"), 1);
  const auto modes = Stats();
  const ModeStats* quiz = Of(modes, "quiz");
  ASSERT_NE(quiz, nullptr);
  EXPECT_EQ(quiz->best, 22) << "a text score is not the best";
  // The row with the unreadable date is skipped when rounds are read, but its score is a number
  // and so still counts here. The row with the text score does not.
  EXPECT_EQ(quiz->lastScores, (std::vector<std::int64_t>{20, 5, 22}));
}

TEST_F(HistoryStoreTest, TwoConnectionsRecordingSideBySideLoseNothing) {
  { ScoreStore made(Path()); }
  constexpr int kEach = 150;
  auto record = [&](const std::string& mode) {
    // Back to back, one copy may take the lock again and again before the other's next look: this one waits
    // as long as the other could take for all its rounds on a loaded machine.
    ScoreStore::Options patient;
    patient.busyMilliseconds = 60'000;
    // Each thread opens a store of its own, so the two meet only at the file's lock.
    ScoreStore store(Path(), patient);
    for (int i = 0; i < kEach; ++i) {
      PlayRound round = Quiz(i, {{1, 2, 3, '+', '+', true, 0.5}});
      round.mode = mode;
      // Notes the loss and goes on, so one lost round does not end the thread and hide how many
      // follow.
      if (!store.History() || !store.History()->Add(round)) ADD_FAILURE() << mode << " lost round " << i;
      store.Add("numbrook_ranking.quiz", i, "now");
    }
  };
  std::thread first(record, "A");
  std::thread second(record, "B");
  // Both threads have to be done before the statistics are read, or the counts would be of a file
  // still being written.
  first.join();
  second.join();
  const auto modes = Stats();
  ASSERT_EQ(modes.size(), 2u);
  for (const ModeStats& stats : modes) {
    EXPECT_EQ(stats.rounds, kEach);
    // Each thread scores 0 to 149, so its last round is its best.
    EXPECT_EQ(stats.best, kEach - 1);
    ASSERT_EQ(stats.operators.size(), 1u);
    EXPECT_EQ(stats.operators[0].asked, kEach);
  }
  EXPECT_EQ(Rounds().size(), 2u * kEach);
}

TEST_F(HistoryStoreTest, AResetForgetsTheHistoryAndKeepsTheScores) {
  ASSERT_TRUE(Add(Quiz(3, {{7, 3, 4, '-', '+', false, 2.0}})));
  ASSERT_TRUE(Add(Shooter("1-1", true, 50)));
  { ScoreStore(Path()).Add("numbrook_ranking.quiz", 3, "now"); }
  ASSERT_TRUE(ScoreStore(Path()).History()->Clear());
  EXPECT_TRUE(Stats().empty());
  EXPECT_TRUE(Rounds().empty());
  EXPECT_EQ(testing_support::StoredScores(Path()).size(), 1u);
  // A score of 1 is below the 3 stored before the reset, so it can be a best only if that round is
  // really forgotten.
  auto outcome = Add(Round("quiz", 1));
  EXPECT_TRUE(outcome && outcome->newBest && !outcome->previousBest) << "the first round after a reset is a best";
  // The temporary list from Stats lives until the end of this whole expression, which is long
  // enough for the pointer into it.
  EXPECT_TRUE(Of(Stats(), "quiz")->operators.empty()) << "the totals went with the rounds";
}

}  // namespace
