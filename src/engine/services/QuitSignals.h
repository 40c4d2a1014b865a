#pragma once

#include <csignal>

namespace engine {

// Makes the signals that ask a program to end (SIGTERM, SIGINT, SIGHUP) a quit request that the frame loop
// takes up, so that they end a run the way closing its window does; a second one, sent apart from the first,
// ends it at once. SIGPIPE and SIGXFSZ are ignored: a reader that went away or a file-size limit then fails
// the write that met it, which its writer reports, instead of killing the program without a word.
class QuitSignals {
 public:
  // For the whole process; later calls change nothing.
  static void Install();
  // The signal that asked to quit, or 0.
  static int Caught();
  // Becomes readable when a quit signal comes, so that a poll() waiting for input wakes up; -1 until Install.
  static int WakeFd();
  // What Install ignores: a program started from here gets these back at their defaults.
  static sigset_t Ignored();
};

}  // namespace engine
