#pragma once

#include <string>

namespace app {

// The lines of an input descriptor, one at a time. It waits in poll() beside a second descriptor, so that
// this one becoming readable (a quit signal's wake-up) ends the wait at once however long the input is quiet.
class InputLines {
 public:
  enum class Status {
    Line,   // a whole line, without its line end
    Cut,    // the input ended inside a line: what it held
    End,    // the input ended after a line end, or could not be read
    Woken,  // the wake descriptor became readable
  };
  struct Next {
    Status status;
    std::string text;
  };

  // `wakeFd` -1: nothing wakes it.
  InputLines(int fd, int wakeFd) : fd_(fd), wakeFd_(wakeFd) {}

  Next Read();

 private:
  // Waits for input or the wake-up; false when woken.
  bool Fill();

  int fd_;
  int wakeFd_;
  std::string buffer_;
  bool ended_ = false;
};

}  // namespace app
