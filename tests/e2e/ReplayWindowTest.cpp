/*
 * Plays one scripted round of each game in a real window on a virtual X display, with mouse and
 * keys sent by xdotool, then replays the recording headless and compares the two logs. Act turns
 * each text action of kPlays into xdotool calls through Xdo, which starts the command with Spawn
 * and collects it with Wait. The game has to exit before its log and recording are read, and the
 * replay can start only from that finished recording. The rounds share one scratch folder, so
 * their files are told apart by the game's name.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e/PlayLog.h"
#include "e2e/Xvfb.h"
#include "engine/replay/RecordingCodec.h"
#include "support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::PlayLines;
using testing_support::Slurp;
using testing_support::Spawn;

// Blocks until the child ends. A pid that is not positive, a failed waitpid and a child ended by a
// signal all give -1, so a result of 0 means a normal exit with code 0.
int Wait(pid_t pid) {
  int status = 0;
  if (pid <= 0 || waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// One xdotool command on the display; what it printed.
std::string Xdo(const std::string& display, std::vector<std::string> args) {
  // The pid keeps test processes that run side by side apart. Calls within one process reuse the
  // name, which works because each call waits for its command, reads the file and removes it
  // before returning.
  const fs::path out = fs::temp_directory_path() / ("numbrook-xdo-" + std::to_string(getpid()));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  // `search --sync` waits for a window to appear, so without the 20 seconds' limit a game that
  // never opens one would hang the test. The exit code is dropped; callers see a failure only
  // through what was printed.
  args.insert(args.begin(), {"timeout", "20", "xdotool"});
  Wait(Spawn(args, {"DISPLAY=" + display}, &actions));
  posix_spawn_file_actions_destroy(&actions);
  std::string printed = Slurp(out);
  fs::remove(out);
  return printed;
}

void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// What a player does at the window, in its coordinates (540 x 960, half the canvas): "key NAME", "click X Y",
// "drag X Y X2 Y2", "wait MS".
const struct WindowPlay {
  // Passed to --game, and also the stem of the round's file names.
  const char* game;
  // Run in order. Each script ends with Escape and y, after which the log must hold the end of a
  // round.
  std::vector<std::string> actions;
} kPlays[] = {
    {"quiz",
     {"key Return", "wait 2500", "key plus", "wait 900", "key asterisk", "wait 900", "click 150 760", "wait 900",
      "key minus", "wait 900", "key Escape", "wait 1500", "key y", "wait 1500"}},
    {"cards",
     {"key Return", "wait 3000", "click 135 400", "wait 300", "click 405 400", "wait 1200", "key Right", "key Return",
      "wait 900", "key Escape", "wait 1500", "key y", "wait 1500"}},
    {"puzzle",
     {"key Return", "wait 3500", "key Left", "wait 400", "key Up", "wait 400", "click 270 480", "wait 400", "key u",
      "wait 600", "key Escape", "wait 1500", "key y", "wait 1500"}},
    {"shooter",
     {"key Return", "wait 2500", "drag 270 700 380 650", "wait 300", "key x", "key Left", "wait 800",
      "drag 270 700 160 720", "wait 2000", "key Escape", "wait 1500", "key y", "wait 1500"}},
};

// The first word picks the branch and the rest become its arguments: "drag 270 700 380 650"
// presses at 270,700 and lets go at 380,650. The arguments are indexed unchecked, so an action
// must carry all the words its verb needs.
void Act(const std::string& display, const std::string& window, const std::string& action) {
  std::istringstream words(action);
  std::string verb;
  words >> verb;
  std::vector<std::string> a;
  for (std::string w; words >> w;) a.push_back(w);
  // Returns at once, so a wait does not get the closing 100 ms on top.
  if (verb == "wait") return Pause(std::stoi(a[0]));
  if (verb == "key") {
    Xdo(display, {"key", "--delay", "60", a[0]});
  } else if (verb == "click") {
    Xdo(display, {"mousemove", "--window", window, a[0], a[1], "click", "1"});
  } else if (verb == "drag") {
    // Three commands with pauses between them, so that the game has time to see the button down at
    // the start and the pointer at its new place before the release.
    Xdo(display, {"mousemove", "--window", window, a[0], a[1], "mousedown", "1"});
    Pause(200);
    Xdo(display, {"mousemove", "--window", window, a[2], a[3]});
    Pause(400);
    Xdo(display, {"mouseup", "1"});
  }
  Pause(100);
}

// A round played in the real window with the X server's mouse and keys, recorded, replays headless to the
// same lines of play and the same score.
TEST(ReplayWindowTest, ARoundPlayedInTheWindowReplaysHeadlessToTheSameLog) {
  testing_support::ScratchDir dir("replay-window");
  const std::string data = "XDG_DATA_HOME=" + (dir.path() / "data").string();
  for (const WindowPlay& play : kPlays) {
    SCOPED_TRACE(play.game);
    testing_support::Xvfb server(1280, 1024);
    const fs::path recording = dir.path() / (std::string(play.game) + ".nbr");
    const fs::path played = dir.path() / (std::string(play.game) + "-played.log");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // The X and GL libraries keep some allocations to the end of the process; the game's own are checked by
    // the headless runs.
    const pid_t game =
        Spawn({NUMBROOK_BINARY, "--window", "540x960", "--game", play.game, "--seed", "9", "--prefs",
               (dir.path() / "settings").string(), "--record", recording.string(), "--log", played.string()},
              {"DISPLAY=" + server.Display(), "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0", data}, &actions);
    posix_spawn_file_actions_destroy(&actions);
    ASSERT_GT(game, 0);
    std::string window = Xdo(server.Display(), {"search", "--sync", "--onlyvisible", "--name", "Numbrook"});
    // The search prints one window id a line and the first is kept. With no newline find gives
    // npos and substr keeps the whole text, so an empty answer stays empty for the check below.
    window = window.substr(0, window.find('\n'));
    ASSERT_FALSE(window.empty()) << "the window opened";
    // No window manager: the keys go to the window under the pointer, once it has the focus.
    Xdo(server.Display(), {"mousemove", "--window", window, "270", "100"});
    Xdo(server.Display(), {"windowfocus", "--sync", window});
    Pause(1000);
    for (const std::string& action : play.actions) Act(server.Display(), window, action);
    kill(game, SIGTERM);
    // Expecting 0 means the game has to handle SIGTERM and exit by itself, as death by the signal
    // would give -1. The wait also ensures that both files are finished before they are read.
    EXPECT_EQ(Wait(game), 0);

    const std::vector<std::string> lines = PlayLines(played);
    EXPECT_TRUE(testing_support::HasRoundEnd(lines)) << "the keys reached the game: it played a round and left it";
    const auto decoded = engine::RecordingCodec::Decode(Slurp(recording));
    ASSERT_TRUE(decoded.recording) << decoded.problem;
    std::size_t touches = 0;
    for (const auto& step : decoded.recording->steps) touches += step.input.pointers.size();
    EXPECT_GE(touches, 4u) << "the mouse's presses and releases are in the recording";

    const fs::path replayed = dir.path() / (std::string(play.game) + "-replayed.log");
    // The actions were destroyed after the first spawn and need a new init. Only standard output
    // is redirected this time.
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const pid_t replay = Spawn(
        {NUMBROOK_BINARY, "--replay", recording.string(), "--headless", "--log", replayed.string()}, {data}, &actions);
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(Wait(replay), 0);
    // Compares whole vectors, so the number and order of the lines count as well as their text.
    EXPECT_EQ(PlayLines(replayed), lines);
  }
}

}  // namespace
