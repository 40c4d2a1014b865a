/*
 * Feeds a line reader through real pipes and checks the status and text of each read: whole lines,
 * an unfinished last line, the end, and a wake-up from a second descriptor.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "app/InputLines.h"

namespace app {
namespace {

using Status = InputLines::Status;

// Both ends close on destruction; -1 marks an end that is already closed or was never opened, so
// no descriptor is closed twice.
struct Pipe {
  int fds[2] = {-1, -1};
  Pipe() { EXPECT_EQ(::pipe(fds), 0); }
  ~Pipe() {
    for (int fd : fds)
      if (fd >= 0) ::close(fd);
  }
  void Put(const std::string& bytes) { ASSERT_EQ(::write(fds[1], bytes.data(), bytes.size()), ssize_t(bytes.size())); }
  void CloseWriting() {
    ::close(fds[1]);
    fds[1] = -1;
  }
};

TEST(InputLines, GivesEachLineThenWhatACutOffEndHeld) {
  const std::vector<std::string> inputs = {"step\ntap A\r\n\nlast", "step\ntap A\r\n\n"};
  for (const std::string& input : inputs) {
    SCOPED_TRACE(input);
    Pipe in;
    in.Put(input);
    in.CloseWriting();
    InputLines lines(in.fds[0], -1);
    for (const char* expected : {"step", "tap A\r", ""}) {
      InputLines::Next next = lines.Read();
      EXPECT_EQ(next.status, Status::Line);
      EXPECT_EQ(next.text, expected);
    }
    InputLines::Next end = lines.Read();
    // The first input stops after "last" without a newline and gives Cut; the second ends in one
    // and gives End at once.
    EXPECT_EQ(end.status, input.back() == '\n' ? Status::End : Status::Cut);
    EXPECT_EQ(end.text, input.back() == '\n' ? "" : "last");
    EXPECT_EQ(lines.Read().status, Status::End);
  }
}

// Waiting on an input that never ends: the wake descriptor ends the wait, even with more input at hand.
TEST(InputLines, TheWakeDescriptorEndsTheWaitForInput) {
  Pipe in, wake;
  InputLines lines(in.fds[0], wake.fds[0]);
  in.Put("step\n");
  EXPECT_EQ(lines.Read().text, "step");
  wake.Put("!");
  EXPECT_EQ(lines.Read().status, Status::Woken);
  in.Put("quit\n");
  EXPECT_EQ(lines.Read().status, Status::Woken);
}

}  // namespace
}  // namespace app
