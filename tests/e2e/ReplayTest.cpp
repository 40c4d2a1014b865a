/*
 * Records rounds played through the automation, replays the recordings in a separate headless
 * process and compares the play lines of the logs and the last screens. RecordThroughAutomation
 * makes a recording and Replay runs it; both name their logs and screenshots within one scratch
 * directory, where the tests pick them up. Replay goes through Run, which gives back the exit code
 * and the error text. The tests expect exit code 0 for a replay that matches, 1 for one that
 * departs from its recording and 2 for a file that cannot be replayed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e/AutomationClient.h"
#include "e2e/PlayLog.h"
#include "e2e/Xvfb.h"
#include "engine/replay/RecordingCodec.h"
#include "support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::AutomationClient;
using testing_support::Field;
using testing_support::HasRoundEnd;
using testing_support::PlayLines;
using testing_support::Slurp;

// The stream is a temporary and closes within this statement, so the file is complete when the
// next program opens it.
void Spill(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// What a finished run leaves to check. The exit code stays -1 when the program did not start or
// was ended by a signal, which keeps both apart from the codes 0, 1 and 2 the tests expect.
struct Outcome {
  int exitCode = -1;
  std::string err;
};

class ReplayTest : public ::testing::Test {
 protected:
  void SetUp() override { ::setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1); }

  // Runs numbrook to its end with `env` added to this process's environment; a hang ends after 120 s.
  Outcome Run(std::vector<std::string> args, const std::vector<std::string>& env = {}) {
    // The program's path goes first, as the argument list starts with the program itself. The list
    // was taken by value, so the caller's stays as it was.
    args.insert(args.begin(), NUMBROOK_BINARY);
    const fs::path err = dir / "stderr";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    // Truncated on each run, so that the text read back belongs to this run and not to an earlier
    // one in the same test.
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const pid_t pid = testing_support::Spawn(args, env, &actions);
    posix_spawn_file_actions_destroy(&actions);
    Outcome o;
    if (pid <= 0) return o;
    int status = 0;
    bool ended = false;
    for (int tick = 0; tick < 12000 && !ended; ++tick) {
      // With WNOHANG the call returns 0 at once while the program still runs, and its process id
      // once it has ended. 12000 rounds of 10 ms make up the 120 s.
      ended = waitpid(pid, &status, WNOHANG) == pid;
      if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!ended) {
      kill(pid, SIGKILL);
      // This wait blocks, so the killed process is collected and its status filled in before it is
      // looked at below.
      waitpid(pid, &status, 0);
    }
    o.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    o.err = Slurp(err);
    return o;
  }

  // Replays `recording` headless, its log and last screen beside it.
  Outcome Replay(const fs::path& recording, const std::string& name) {
    return Run({"--replay", recording.string(), "--headless", "--log", (dir / (name + ".log")).string(), "--screenshot",
                (dir / (name + ".png")).string()});
  }

  // Plays `commands` through the automation with --record, then a screenshot of the end; the recording's path.
  fs::path RecordThroughAutomation(const std::string& game, const std::vector<std::string>& commands,
                                   std::vector<std::string> extra = {}) {
    // Named after the game, so a second recording of the same game in one test replaces the first.
    fs::path recording = dir / (game + ".nbr");
    std::vector<std::string> args = {"--record", recording.string(),
                                     "--seed",   "5",
                                     "--prefs",  (dir / "settings").string(),
                                     "--log",    (dir / (game + "-played.log")).string(),
                                     "--game",   game};
    args.insert(args.end(), extra.begin(), extra.end());
    AutomationClient app(args);
    for (const auto& c : commands) app.Send(c);
    // Taken before quit, while the game still stands at its last step: the picture a replay's
    // final screenshot is compared with.
    app.Send("screenshot " + (dir / (game + "-played.png")).string());
    app.Send("quit");
    // The recording and the log are read by the callers, so the program must have ended before the
    // path is returned.
    EXPECT_EQ(app.Finish(), 0);
    return recording;
  }

  // Must stay above dir, which is initialised from it: members are built in the order they are
  // declared.
  testing_support::ScratchDir scratch{"replay-e2e"};
  fs::path dir = scratch.path();
};

// From the title into a round, some play, and out again by the exit question (the quiz plays its whole round).
const struct GamePlay {
  const char* game;
  std::vector<std::string> commands;
} kPlays[] = {
    {"quiz",
     [] {
       std::vector<std::string> c = {"step 30", "tap SceneTitle/TapToStart"};
       // Presses * on turns 0, 3, 6 and so on, and + on the others, whatever the question. 70
       // turns of 57 steps are 3990 steps, or 66.5 s at 60 a second, which outlasts a round of 60
       // s.
       for (int i = 0; i < 70; ++i) c.insert(c.end(), {i % 3 ? "key +" : "key *", "step 57"});
       return c;
     }()},
    {"cards",
     {"step 30", "tap SceneTitle/TapToStart", "step 150", "tap Cards0", "step 2", "tap Cards1", "step 40", "key Right",
      "key Return", "step 60", "key Escape", "step 30", "key Y", "step 60"}},
    {"puzzle",
     {"step 30", "tap SceneTitle/TapToStart", "step 200", "key Left", "step 16", "key Up", "step 16", "key U",
      "step 16", "key Escape", "step 30", "key Y", "step 60"}},
    {"shooter",
     {"step 30", "tap SceneTitle/TapToStart", "step 120", "pad leftx 0.8", "step 90", "pad leftx -0.5", "step 60",
      "key X", "press 540 1500", "move 700 1400", "step 30", "release 700 1400", "step 300", "key Escape", "step 30",
      "key Y", "step 60"}},
};

TEST_F(ReplayTest, ARoundRecordedThroughTheAutomationReplaysToTheSameLogAndLastScreen) {
  for (const GamePlay& play : kPlays) {
    SCOPED_TRACE(play.game);
    const std::string game = play.game;
    const fs::path recording = RecordThroughAutomation(game, play.commands);
    const std::vector<std::string> played = PlayLines(dir / (game + "-played.log"));
    // Without this, two logs that hold no play at all would compare as equal further down.
    EXPECT_TRUE(HasRoundEnd(played)) << "the play reached a round and left it";
    EXPECT_LT(fs::file_size(recording), 8192u);

    const Outcome o = Replay(recording, game + "-replayed");
    EXPECT_EQ(o.exitCode, 0) << o.err;
    // Compares the lines about the play and leaves out the rest of the log, which may differ
    // between a played and a replayed run.
    EXPECT_EQ(PlayLines(dir / (game + "-replayed.log")), played);
    EXPECT_EQ(Slurp(dir / (game + "-replayed.png")), Slurp(dir / (game + "-played.png"))) << "the same last screen";
  }
}

// The player's data stays as it was: a replay keeps its settings and scores apart and throws them away.
TEST_F(ReplayTest, AReplayWritesNothingToThePlayersSettingsOrScores) {
  // The quiz commands play a round to its end, so there is a stored score for the replay to leave
  // alone.
  const fs::path recording = RecordThroughAutomation("quiz", kPlays[0].commands);
  const std::string settings = Slurp(dir / "settings");
  const fs::path scores = dir / "data" / "numbrook" / "scores.db";
  const std::string stored = Slurp(scores);
  // An absent file reads as empty too, and two empty reads would let the last comparison pass
  // without proving anything.
  ASSERT_FALSE(stored.empty());
  EXPECT_EQ(Replay(recording, "again").exitCode, 0);
  EXPECT_EQ(Slurp(dir / "settings"), settings);
  EXPECT_EQ(Slurp(scores), stored);
}

// One check changed, or a stage script changed under the recording: the replay says where it stopped matching.
TEST_F(ReplayTest, AReplayThatStopsMatchingNamesTheStepAndEndsWithExitCode1) {
  const fs::path recording = RecordThroughAutomation("quiz", {"step 30", "tap SceneTitle/TapToStart", "step 700"});
  // The change is made on the decoded steps and encoded again, so the file is still a whole
  // recording. The replay therefore gets as far as comparing checks and ends with 1, not with the
  // 2 of an unreadable file.
  auto decoded = engine::RecordingCodec::Decode(Slurp(recording));
  ASSERT_TRUE(decoded.recording) << decoded.problem;
  // The recording runs 30 + 700 = 730 steps, so step 600 lies within it. Turning over the lowest
  // bit of its check is enough for a mismatch, while the check at step 300 still holds.
  for (auto& step : decoded.recording->steps)
    if (step.step == 600) *step.check ^= 1;
  decoded.recording->header.programVersion = "0.0.1";
  const fs::path altered = dir / "altered.nbr";
  Spill(altered, engine::RecordingCodec::Encode(*decoded.recording));
  Outcome o = Replay(altered, "altered");
  EXPECT_EQ(o.exitCode, 1);
  EXPECT_NE(o.err.find("stopped matching its recording at step 600 (it last matched at step 300)"), std::string::npos)
      << o.err;
  EXPECT_NE(o.err.find("recorded by numbrook 0.0.1"), std::string::npos) << o.err;

  const fs::path stage = dir / "stg0101.lua";
  // Works on a copy, as the script is rewritten below at the same path the recording was made
  // with; the asset itself stays untouched.
  fs::copy_file(NUMBROOK_TEST_ASSETS "/Script/stg0101.lua", stage);
  const fs::path shooter = RecordThroughAutomation("shooter", {"step 30", "tap SceneTitle/TapToStart", "step 900"},
                                                   {"--stage", stage.string()});
  std::string script = Slurp(stage);
  const std::size_t flanks = script.find("local flanks = {-18,");
  ASSERT_NE(flanks, std::string::npos);
  // The 20 is the length of the searched text, and the new text is just as long, so the rest of
  // the script keeps its place.
  script.replace(flanks, 20, "local flanks = {-17,");  // the first pack comes in one unit further right
  Spill(stage, script);
  o = Replay(shooter, "changed-stage");
  EXPECT_EQ(o.exitCode, 1);
  // No step number is expected here, unlike above, because it depends on when the moved pack first
  // makes a difference.
  EXPECT_NE(o.err.find("stopped matching its recording at step "), std::string::npos) << o.err;
}

TEST_F(ReplayTest, AFileThatIsNoWholeRecordingIsOneLineAndExitCode2) {
  const std::string good = Slurp(RecordThroughAutomation("cards", {"step 30", "tap SceneTitle/TapToStart", "step 60"}));
  std::string flipped = good;
  // One bit in the middle is turned over and the length stays the same, so the damage has to be
  // noticed from the content.
  flipped[good.size() / 2] = static_cast<char>(flipped[good.size() / 2] ^ 0x10);
  std::string newer = good;
  newer[4] = 0x7F;  // the format version, after the four-byte mark
  const struct {
    const char* name;
    std::string bytes;
    const char* says;
  } cases[] = {
      {"empty", "", "not a Numbrook recording"},
      {"foreign", Slurp(NUMBROOK_TEST_ASSETS "/Script/stg0101.lua"), "not a Numbrook recording"},
      {"truncated", good.substr(0, good.size() - 5), "cut short"},
      {"halved", good.substr(0, good.size() / 2), ""},
      {"damaged", flipped, "damaged"},
      {"newer", newer, "newer version"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = dir / (std::string(c.name) + ".nbr");
    Spill(file, c.bytes);
    const Outcome o = Replay(file, c.name);
    EXPECT_EQ(o.exitCode, 2);
    // Exactly one line break: the whole message is a single line, with nothing printed before or
    // after it.
    EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
    // The message has to start with this text, file path included; the reason that follows is
    // checked separately.
    EXPECT_EQ(o.err.rfind("numbrook: cannot replay " + file.string() + ": ", 0), 0u) << o.err;
    EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
  }
}

// Headless, a replay runs as fast as it can, or with --realtime at the pace it was recorded: never faster.
TEST_F(ReplayTest, ARealtimeReplayKeepsToTheRecordedPace) {
  const fs::path recording = RecordThroughAutomation("quiz", {"step 90", "key Return", "step 30"});
  const auto start = std::chrono::steady_clock::now();
  const Outcome o = Run({"--replay", recording.string(), "--headless", "--realtime"});
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(o.exitCode, 0) << o.err;
  // The recording has 90 + 30 = 120 steps, so 2 s, and 0.1 s is left as a margin. There is no
  // upper bound, since starting the program and a busy machine add to the time.
  EXPECT_GE(took.count(), 1.9) << "120 steps of 1/60 s";
}

// A recording made by an earlier build is kept in the tree: a format change that cannot read it fails here.
TEST_F(ReplayTest, ACheckedInRecordingOfAnEarlierBuildStillReplays) {
  const fs::path fixture = fs::path(NUMBROOK_TEST_FIXTURES) / "quiz-round-v1.nbr";
  const Outcome o = Replay(fixture, "fixture");
  EXPECT_EQ(o.exitCode, 0) << o.err;
  const std::vector<std::string> lines = PlayLines(dir / "fixture.log");
  ASSERT_FALSE(lines.empty());
  // The last play line has to be the round's end. The space after the 9 keeps a score such as 90
  // from matching.
  EXPECT_NE(lines.back().find("round: quiz NORMAL score 9 "), std::string::npos) << "the score it was recorded with";
}

}  // namespace
