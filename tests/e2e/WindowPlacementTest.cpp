#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "e2e/Xvfb.h"

namespace {

using testing_support::Spawn;
using testing_support::Xvfb;

struct Geometry {
  int x = -1, y = -1, width = 0, height = 0;
};

// As X writes a geometry: 576x1024+352+0.
std::string Describe(const Geometry& g) {
  return std::to_string(g.width) + "x" + std::to_string(g.height) + "+" + std::to_string(g.x) + "+" +
         std::to_string(g.y);
}

// What the X server itself says of the window: SDL's own idea of where it is can be wrong.
Geometry Query(const std::string& display) {
  const std::string command = "xwininfo -display " + display + " -name Numbrook 2>/dev/null";
  Geometry g;
  FILE* out = popen(command.c_str(), "r");
  if (!out) return g;
  char line[256];
  while (fgets(line, sizeof line, out)) {
    std::sscanf(line, " Absolute upper-left X: %d", &g.x);
    std::sscanf(line, " Absolute upper-left Y: %d", &g.y);
    std::sscanf(line, " Width: %d", &g.width);
    std::sscanf(line, " Height: %d", &g.height);
  }
  pclose(out);
  return g;
}

// The window opens as large as the display allows in the game's shape, and all of it on the display, also
// where no window manager places it.
TEST(WindowPlacementTest, TheFittedWindowLiesInsideADisplayWithoutAWindowManager) {
  struct Case {
    int width, height;
    Geometry workArea;  // empty: the whole screen
    Geometry expected;
  };
  const Case cases[] = {
      {1280, 1024, {}, {352, 0, 576, 1024}},
      {1024, 768, {}, {296, 0, 432, 768}},
      {1280, 1024, {0, 100, 1280, 924}, {383, 106, 513, 912}},  // a panel along the top
  };
  const std::string prefs =
      (std::filesystem::temp_directory_path() / ("numbrook-window-" + std::to_string(getpid()))).string();
  for (const Case& c : cases) {
    Xvfb server(c.width, c.height);
    if (c.workArea.width > 0) server.SetWorkArea(c.workArea.x, c.workArea.y, c.workArea.width, c.workArea.height);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // The X and GL libraries keep some allocations to the end of the process; the game's own are checked
    // by every other test.
    const pid_t game =
        Spawn({NUMBROOK_BINARY, "--frames", "90", "--prefs", prefs},
              {"DISPLAY=" + server.Display(), "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"}, &actions);
    posix_spawn_file_actions_destroy(&actions);
    ASSERT_GT(game, 0);
    Geometry seen;
    for (int i = 0; i < 100 && seen.height != c.expected.height; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      seen = Query(server.Display());
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // anything that would still move it
    seen = Query(server.Display());
    int status = 0;
    waitpid(game, &status, 0);
    const std::string screen = "on " + std::to_string(c.width) + "x" + std::to_string(c.height) + ", free " +
                               Describe(c.workArea.width > 0 ? c.workArea : Geometry{0, 0, c.width, c.height});
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << screen;
    EXPECT_EQ(Describe(seen), Describe(c.expected)) << screen;
  }
  std::filesystem::remove(prefs);
}

}  // namespace
