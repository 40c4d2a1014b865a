#include "engine/services/QuitSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

namespace {

constexpr int kQuitSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int kIgnoredSignals[] = {SIGPIPE, SIGXFSZ};

volatile std::sig_atomic_t g_caught = 0;
int g_wake[2] = {-1, -1};

// Only async-signal-safe work: a flag for the frame loop and a byte for whoever waits in poll().
void OnQuitSignal(int signal) {
  const int savedErrno = errno;
  g_caught = signal;
  if (g_wake[1] >= 0) {
    const char byte = 1;
    [[maybe_unused]] ssize_t n = ::write(g_wake[1], &byte, 1);  // a full pipe is already readable
  }
  errno = savedErrno;
}

}  // namespace

void QuitSignals::Install() {
  if (g_wake[0] >= 0) return;
  if (::pipe2(g_wake, O_CLOEXEC | O_NONBLOCK) != 0) g_wake[0] = g_wake[1] = -1;
  struct sigaction quit {};
  quit.sa_handler = OnQuitSignal;
  sigemptyset(&quit.sa_mask);
  // Reset to the default once caught: a second signal ends a run whose quitting hangs.
  quit.sa_flags = SA_RESTART | SA_RESETHAND;
  for (int s : kQuitSignals) ::sigaction(s, &quit, nullptr);
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  for (int s : kIgnoredSignals) ::sigaction(s, &ignore, nullptr);
}

int QuitSignals::Caught() { return g_caught; }

int QuitSignals::WakeFd() { return g_wake[0]; }

sigset_t QuitSignals::Ignored() {
  sigset_t set;
  sigemptyset(&set);
  for (int s : kIgnoredSignals) sigaddset(&set, s);
  return set;
}

}  // namespace engine
