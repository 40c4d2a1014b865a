#include "engine/services/QuitSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

namespace engine {

namespace {

constexpr int kQuitSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int kIgnoredSignals[] = {SIGPIPE, SIGXFSZ};

// One request sent twice at once (`timeout` signals the program and then its whole group) is one request;
// a signal this long after the first is the player's second one.
constexpr long long kRepeatMilliseconds = 250;

volatile std::sig_atomic_t g_caught = 0;
long long g_caughtAt = 0;  // only the handler touches it, and the handler does not nest
int g_wake[2] = {-1, -1};

long long NowMilliseconds() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Only async-signal-safe work: a flag for the frame loop and a byte for whoever waits in poll(); a second
// request ends a run whose quitting hangs, by the signal's default action.
void OnQuitSignal(int signal) {
  const int savedErrno = errno;
  if (g_caught == 0) {
    g_caught = signal;
    g_caughtAt = NowMilliseconds();
    if (g_wake[1] >= 0) {
      const char byte = 1;
      [[maybe_unused]] ssize_t n = ::write(g_wake[1], &byte, 1);  // a full pipe is already readable
    }
  } else if (NowMilliseconds() - g_caughtAt >= kRepeatMilliseconds) {
    ::signal(signal, SIG_DFL);
    ::raise(signal);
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
  for (int s : kQuitSignals) sigaddset(&quit.sa_mask, s);
  quit.sa_flags = SA_RESTART;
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
