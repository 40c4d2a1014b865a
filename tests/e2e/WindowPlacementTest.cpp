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

extern char** environ;

namespace {

pid_t Spawn(std::vector<std::string> args, const std::vector<std::string>& env, posix_spawn_file_actions_t* actions) {
  std::vector<char*> argv, envp;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  // This process's environment with the names `env` sets replaced.
  std::vector<std::string> environment(env);
  auto overridden = [&env](const std::string& entry) {
    for (const auto& e : env)
      if (entry.compare(0, e.find('=') + 1, e, 0, e.find('=') + 1) == 0) return true;
    return false;
  };
  for (char** e = environ; *e; ++e)
    if (!overridden(*e)) environment.emplace_back(*e);
  for (auto& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawnp(&pid, argv[0], actions, nullptr, argv.data(), envp.data()) != 0) return -1;
  return pid;
}

// An X server of its own with no window manager: nothing centres, frames or moves a window but the program.
class Xvfb {
 public:
  Xvfb(int width, int height) {
    int ready[2];
    if (pipe(ready) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ready[1], 3);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // -noreset: a work area set on the root window outlives the client that set it.
    pid_ = Spawn({"Xvfb", "-displayfd", "3", "-noreset", "-nolisten", "tcp", "-screen", "0",
                  std::to_string(width) + "x" + std::to_string(height) + "x24"},
                 {}, &actions);
    posix_spawn_file_actions_destroy(&actions);
    close(ready[1]);
    // The server writes its display number once it takes connections, then a line end in a write of its own:
    // the pipe stays open until that has come too, or the server dies writing it.
    std::string number;
    char c = 0;
    while (pid_ > 0 && read(ready[0], &c, 1) == 1 && c != '\n') number += c;
    close(ready[0]);
    if (number.empty()) {
      Stop();
      throw std::runtime_error("Xvfb did not start (scripts/setup.sh installs the xvfb package)");
    }
    display_ = ":" + number;
  }
  // Says, as a desktop's panels would, that only part of the screen is free for windows.
  void SetWorkArea(int x, int y, int width, int height) {
    const std::string area =
        std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(width) + ", " + std::to_string(height);
    const pid_t xprop =
        Spawn({"xprop", "-display", display_, "-root", "-f", "_NET_WORKAREA", "32c", "-set", "_NET_WORKAREA", area}, {},
              nullptr);
    int status = 0;
    if (xprop <= 0 || waitpid(xprop, &status, 0) != xprop || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
      throw std::runtime_error("xprop could not set the work area (scripts/setup.sh installs x11-utils)");
  }
  ~Xvfb() { Stop(); }
  const std::string& Display() const { return display_; }

 private:
  void Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

  pid_t pid_ = -1;
  std::string display_;
};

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
