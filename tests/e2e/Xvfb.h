#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace testing_support {

inline pid_t Spawn(std::vector<std::string> args, const std::vector<std::string>& env,
                   posix_spawn_file_actions_t* actions) {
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

}  // namespace testing_support
