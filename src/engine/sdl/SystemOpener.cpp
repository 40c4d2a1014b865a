#include "engine/sdl/SystemOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include "engine/services/QuitSignals.h"

extern char** environ;

namespace engine {

bool SystemOpener::Open(const std::string& url) {
  int status = 0;
  while (waitpid(-1, &status, WNOHANG) > 0) {
  }  // reap openers started earlier
  pid_t pid = 0;
  const char* argv[] = {"xdg-open", url.c_str(), nullptr};
  // An ignored signal stays ignored across exec; the opener gets the defaults a program expects.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults = QuitSignals::Ignored();
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  const int spawned = posix_spawnp(&pid, "xdg-open", nullptr, &attributes, const_cast<char* const*>(argv), environ);
  posix_spawnattr_destroy(&attributes);
  return spawned == 0;
}

}  // namespace engine
