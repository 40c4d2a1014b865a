/*
 * Opens the statistics screen from the title and checks its pages, chart, texts, keys and reset.
 * Rounds are recorded straight through GamesService, followed by a few steps, before the screen is
 * opened to show them. Pages are read both as data, through SceneStats, and as displayed text; the
 * chart and the accuracy bars are checked by counting pixels in a software drawing. The last test
 * formats made-up statistics without opening the screen.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/media/SoftwareCanvas.h"
#include "engine/ui/BarChart.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/LineChart.h"
#include "engine/ui/Text.h"
#include "frame/AppFixture.h"
#include "frame/ui/Style.h"
#include "platform/games/GamesService.h"
#include "results/SceneStats.h"
#include "support/PlayRounds.h"
#include "support/StoredScores.h"
#include "text/TextDatabase.h"

namespace {

using concent::SceneStats;
using platform::ModeStats;
using testing_support::Round;

constexpr int kManyRounds = 120;

// The program on its title screen, its play history in the scratch folder's score database.
class SceneStatsTest : public testing_support::AppFixture {
 protected:
  // Looked up anew on each call, so no test holds on to a screen across a restart.
  SceneStats& Stats() { return *Find("SceneStats").GetComponent<SceneStats>(); }
  platform::GamesService& Games() { return *gamelib::InstanceHolder<platform::GamesService>::Instance(); }
  // Press and release are queued together, so the key is never left held for the next call.
  void Key(engine::Key key) {
    eng->QueueKey({key, true});
    eng->QueueKey({key, false});
    Step(3);
  }
  // A failed ASSERT in a helper returns from the helper alone; the calling test carries on.
  void Open() {
    TapAndStep("StatsButton");
    ASSERT_TRUE(Shown("SceneStats"));
  }
  // Quiz rounds of 0, 1, 2 … right answers; each with a missed division and a right sum, slow and quick.
  void RecordQuizRounds(int count) {
    // The score is the loop index, so the last round always has the highest score, count - 1. Both
    // answers are the same in every round, which makes the totals per question and per operator
    // easy to predict.
    for (int i = 0; i < count; ++i) {
      platform::PlayRound round = Round("quiz", i);
      round.answers = {{12, 4, 3, '/', '-', false, 2.0}, {5, 6, 11, '+', '+', true, 1.0}};
      Games().RecordRound(round);
    }
    Step(2);
  }
  // How many pixels of `color` the screen shows inside `box` (canvas units, drawn at the canvas's size).
  int PixelsOf(engine::Color color, const engine::RectF& box) {
    engine::SoftwareCanvas canvas(1080, 1920);
    canvas.Draw([&](engine::Renderer& r) { eng->Draw(r); });
    // Rounds a channel from 0..1 to 0..255: 0.5 gives 128. The packed value has alpha in the top
    // byte, then blue, green, and red in the lowest.
    const auto channel = [](float v) { return static_cast<std::uint32_t>(v * 255 + 0.5f); };
    const std::uint32_t want = 0xff000000u | channel(color.b) << 16 | channel(color.g) << 8 | channel(color.r);
    int found = 0;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.h); ++y)
      for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.w); ++x)
        found += canvas.Pixel(x, y) == want;
    return found;
  }
  engine::RectF RectOf(const std::string& query) { return Find(query).WorldRect(); }
};

TEST_F(SceneStatsTest, TheTitlesButtonOpensItAndEscapeClosesItWithoutTheQuitQuestion) {
  Open();
  EXPECT_TRUE(Shown("SceneStats/NoRounds"));
  EXPECT_TRUE(TextOf("SceneStats/Summary").empty());
  EXPECT_EQ(TextOf("SceneStats/Page"), "Quiz") << "every game has its page before it is played";
  Key(engine::Key::Escape);
  EXPECT_FALSE(Shown("SceneStats"));
  // Gives a late quit dialog half a second to appear before its absence is checked.
  Step(30);
  EXPECT_FALSE(Shown("Dialog/Window")) << "the key that closed it asks nothing on the title below";
  Key(engine::Key::S);
  EXPECT_TRUE(Shown("SceneStats")) << "S opens it as its button does";
  TapAndStep("StatsClose");
  EXPECT_FALSE(Shown("SceneStats"));
}

// Once the start is tapped the title is on its way into a round: neither a tap nor S opens the statistics over it.
TEST_F(SceneStatsTest, NothingOpensItWhileTheTitleStartsARound) {
  // Short steps keep the next tap and key inside the title's way out; the 150 frames further down
  // let the scene change finish.
  TapAndStep("SceneTitle/TapToStart", 2);
  TapAndStep("StatsButton", 2);
  Key(engine::Key::S);
  EXPECT_FALSE(Shown("SceneStats"));
  Step(150);
  EXPECT_FALSE(Shown("SceneStats"));
  ASSERT_EQ(Manager().CurrentScene, game::eSceneType::GAME);
  GoTo(game::eSceneType::TITLE);
  Step(30);
  Open();  // back on the title, its controls take taps again
}

TEST_F(SceneStatsTest, TheFocusRingReachesItsButtonAndEnterOpensIt) {
  auto& navigator = *world().Root().GetComponentInChildren<engine::FocusNavigator>();
  const engine::PointerTarget* open = Find("StatsButton").GetComponent<engine::Button>();
  // Tabs until the button has the focus, at most 8 times, so a ring that misses it fails at the
  // ASSERT instead of looping on.
  for (int i = 0; i < 8 && navigator.Focused() != open; ++i) Key(engine::Key::Tab);
  ASSERT_EQ(navigator.Focused(), open);
  Key(engine::Key::Return);
  EXPECT_TRUE(Shown("SceneStats"));
}

TEST_F(SceneStatsTest, EmptyAndFullHistoriesByScreenshot) {
  Open();
  // Measured while the history is empty and used again for the full one, so both counts look at
  // the same area.
  const engine::RectF chart = RectOf("SceneStats/ScoreChart");
  EXPECT_EQ(PixelsOf(game::style::kAccent, chart), 0) << "no rounds: no chart";
  EXPECT_TRUE(TextOf("SceneStats/Summary").empty());
  TapAndStep("StatsClose");

  RecordQuizRounds(kManyRounds);
  Open();
  Step(2);
  EXPECT_FALSE(Shown("SceneStats/NoRounds"));
  EXPECT_TRUE(Shown("SceneStats/ScoreChart"));
  EXPECT_GT(PixelsOf(game::style::kAccent, chart), 500) << "the line of the last scores";
  // Scores run from 0 to 119 and the chart keeps the last 50, which are 70 to 119.
  EXPECT_EQ(Stats().chart->values.size(), 50u);
  EXPECT_EQ(Stats().chart->values.back(), kManyRounds - 1);
  EXPECT_EQ(TextOf("SceneStats/ChartTop"), std::to_string(kManyRounds - 1));
  const std::string summary = TextOf("SceneStats/Summary");
  EXPECT_NE(summary.find("Rounds played: 120"), std::string::npos) << summary;
  EXPECT_NE(summary.find("Best: 119"), std::string::npos) << summary;
  // The last ten scores are 110 to 119, with a mean of 114.5. The two hours below are 120 rounds
  // of 60 seconds each.
  EXPECT_NE(summary.find("Average of the last 10: 114.5"), std::string::npos) << summary;
  EXPECT_NE(summary.find("Time played: 2:00:00"), std::string::npos) << summary;
  // The same division is missed once in each round, so it is listed once with a count of 120.
  EXPECT_NE(TextOf("SceneStats/Details").find("12 \u00f7 4 = 3    missed 120"), std::string::npos);
  // Every sum right, every division wrong: a full bar in the plus slot, none in the divide slot.
  const engine::RectF bars = RectOf("SceneStats/Accuracy");
  // The chart area is split into four equal slots, one per operator, with plus first and divide
  // last.
  const engine::RectF plus{bars.x, bars.y, bars.w / 4, bars.h},
      divide{bars.x + bars.w * 3 / 4, bars.y, bars.w / 4, bars.h};
  EXPECT_GT(PixelsOf(game::style::kOperatorColors[0], plus), 1000);
  EXPECT_EQ(PixelsOf(game::style::kOperatorColors[3], divide), 0);
  EXPECT_EQ(TextOf("SceneStats/Operator0"), "+  100%\n1.0 s");
  // The name is the true minus sign, while the hyphen under it stands for a missing rate.
  EXPECT_EQ(TextOf("SceneStats/Operator1"), "\u2212\n-") << "no question of it asked";
}

TEST_F(SceneStatsTest, ArrowsWalkTheGamesPagesInTableOrder) {
  Games().RecordRound(Round("cards", 900, "EASY.MIN_1"));
  Games().RecordRound(Round("cards", 300, "HARD.MIN_3"));
  Step(2);
  Open();
  Step(2);
  std::vector<std::string> seen;
  // There are five pages, so the fifth tap wraps round to the first. Quiz, puzzle and shooter have
  // a page though none of them was played, while cards has one for each mode played.
  for (int i = 0; i < 5; ++i) {
    seen.push_back(Stats().Page()->game + "." + Stats().Page()->mode);
    TapAndStep("StatsNext");
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"quiz.NORMAL", "cards.EASY.MIN_1", "cards.HARD.MIN_3", "puzzle.NORMAL",
                                            "shooter.NORMAL"}));
  EXPECT_EQ(Stats().Page()->game, "quiz") << "on from the last page is the first";
  TapAndStep("StatsPrevious");
  EXPECT_EQ(Stats().Page()->game, "shooter") << "back from the first page is the last";
}

// The puzzle's bigger boards have a page each after the standard board's, named by their size.
TEST_F(SceneStatsTest, EachPuzzleSizeHasAPageAfterTheStandardBoards) {
  // Recorded from the largest board to the standard one, so the expected order can't come from the
  // order of recording.
  Games().RecordRound(Round("puzzle", 180, "5x5"));
  Games().RecordRound(Round("puzzle", 90, "4x4"));
  Games().RecordRound(Round("puzzle", 30));
  Step(2);
  Open();
  Step(2);
  std::vector<std::string> seen;
  for (int i = 0; i < 6; ++i) {
    // Pages of the other games are stepped over, and what is kept is the stored mode next to the
    // title shown for it.
    if (Stats().Page()->game == "puzzle") seen.push_back(Stats().Page()->mode + " " + TextOf("SceneStats/Page"));
    TapAndStep("StatsNext");
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"NORMAL Puzzle", "4x4 Puzzle  ·  4x4", "5x5 Puzzle  ·  5x5"}));
}

TEST_F(SceneStatsTest, ResetAfterYesForgetsTheRoundsButKeepsTheLeaderboard) {
  // Puts a leaderboard score in the same database that holds the rounds, so the reset has
  // something it must leave alone.
  ASSERT_TRUE(
      platform::ScoreStore(platform::ScoreStore::DefaultPath()).Add("numbrook_ranking.quiz", 42, "2026-12-25 12:00"));
  RecordQuizRounds(3);
  Open();
  Step(2);
  // Without this check, the empty summary at the end would prove nothing.
  ASSERT_FALSE(TextOf("SceneStats/Summary").empty());

  TapAndStep("StatsReset", 30);
  ASSERT_TRUE(Shown("Dialog/Window"));
  TapAndStep("ButtonNO", 30);
  EXPECT_FALSE(TextOf("SceneStats/Summary").empty()) << "NO forgets nothing";
  TapAndStep("StatsReset", 30);
  TapAndStep("ButtonYES", 30);
  EXPECT_TRUE(Shown("SceneStats")) << "the screen stays, now empty";
  EXPECT_TRUE(Shown("SceneStats/NoRounds"));
  EXPECT_TRUE(TextOf("SceneStats/Summary").empty());
  const auto scores = testing_support::StoredScores(platform::ScoreStore::DefaultPath());
  ASSERT_EQ(scores.size(), 1u);
  EXPECT_EQ(scores[0].score, 42);
}

TEST_F(SceneStatsTest, EveryLineIsInJapaneseForAJapanesePlayer) {
  RecordQuizRounds(2);
  Games().RecordRound(Round("shooter", 12));
  Step(2);
  Restart(22);
  Open();
  Step(2);
  // Finds three Latin letters in a row, so a unit such as "s" passes while "Best" is caught at its
  // third letter. Any other byte sets the run back to 0. The unsigned type matters: isalpha is
  // undefined for the negative values that bytes of Japanese text can have as plain char.
  const auto latinWord = [](const std::string& text) {
    int run = 0;
    for (unsigned char c : text)
      if ((run = std::isalpha(c) ? run + 1 : 0) >= 3) return true;
    return false;
  };
  // One page for each of the four games, including those with no rounds, whose texts must be
  // translated as well.
  for (int page = 0; page < 4; ++page) {
    for (const char* part : {"Page", "Summary", "Details", "Operator0", "NoRounds", "StatsReset/Label"})
      EXPECT_FALSE(latinWord(TextOf(std::string("SceneStats/") + part)))
          << part << ": " << TextOf(std::string("SceneStats/") + part);
    TapAndStep("StatsNext");
  }
}

// A page's lines with one round, with none finished, with the totals of years of play, and each game's own.
TEST_F(SceneStatsTest, LinesReadForOneRoundNoneFinishedAndHugeTotals) {
  const auto& text = *gamelib::InstanceHolder<concent::TextDatabase>::Instance();
  struct Case {
    const char* name;
    ModeStats stats;
    std::vector<std::string> lines;  // each found in the summary or the details
  };
  // The average is simply set to the best, or left out with it, so a best of 7 reads "last 10:
  // 7.0" and a missing one reads "-".
  const auto page = [](const char* game, std::int64_t rounds, double seconds, std::optional<std::int64_t> best) {
    ModeStats stats;
    stats.game = game;
    stats.rounds = rounds;
    stats.secondsPlayed = seconds;
    stats.best = best;
    stats.averageLast10 = best ? std::optional<double>(*best) : std::nullopt;
    return stats;
  };
  const ModeStats one = page("quiz", 1, 61.5, 7);
  ModeStats left = page("quiz", 0, 5, std::nullopt);
  left.abandoned = 1;
  // The best is the largest 64-bit value and must print in full, which it would not after passing
  // through an int or a double. 6,000,000 seconds are 1666 hours and 40 minutes, so hours are not
  // folded into days.
  ModeStats huge = page("cards", 100'000, 6e6, 9'223'372'036'854'775'807);
  huge.bestChain = 6;
  huge.missesPerRound = 2.5;
  ModeStats puzzle = page("puzzle", 2, 80, 31);
  puzzle.fewerIsBetter = true;
  puzzle.bestSeconds = 41.5;
  ModeStats shooter = page("shooter", 1, 60, 12);
  // The fields are stage, tries, clears and best time: 4 and 3 read "cleared 3 of 4". A stage
  // never cleared has no time and shows a dash.
  shooter.stages = {{"1-1", 4, 3, 52.3}, {"1-2", 1, 0, std::nullopt}};
  const Case cases[] = {
      {"one round", one, {"Rounds played: 1  (left early: 0)", "Best: 7", "last 10: 7.0", "Time played: 1:01"}},
      {"none finished", left, {"Rounds played: 0  (left early: 1)", "Best: -", "last 10: -", "Time played: 0:05"}},
      {"huge",
       huge,
       {"Rounds played: 100000", "Best: 9223372036854775807", "Time played: 1666:40:00", "Best chain: 6",
        "Misses per round: 2.5"}},
      {"puzzle", puzzle, {"Fewest moves: 31", "Best time: 41.5 s"}},
      {"shooter", shooter, {"1-1:  cleared 3 of 4,  best 52.3 s", "1-2:  cleared 0 of 1,  best - s"}},
  };
  for (const Case& c : cases) {
    // Both functions take the statistics and the texts as arguments, so no page is needed. Joining
    // their results lets a line be found in either.
    const std::string shown = SceneStats::Summary(c.stats, text) + SceneStats::Details(c.stats, text);
    for (const std::string& line : c.lines) EXPECT_NE(shown.find(line), std::string::npos) << c.name << ":\n" << shown;
  }
}

}  // namespace
