/*
 * Cuts a descriptor's bytes into lines: Read serves what buffer_ already holds and calls Fill only
 * when no whole line is left, so buffered lines come out before a wake-up is noticed.
 */
#include "app/InputLines.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace app {

InputLines::Next InputLines::Read() {
  for (;;) {
    if (size_t end = buffer_.find('\n'); end != std::string::npos) {
      Next line{Status::Line, buffer_.substr(0, end)};
      buffer_.erase(0, end + 1);
      return line;
    }
    if (ended_) {
      Status status = buffer_.empty() ? Status::End : Status::Cut;
      return {status, std::exchange(buffer_, {})};
    }
    if (!Fill()) return {Status::Woken, {}};
  }
}

bool InputLines::Fill() {
  pollfd fds[2] = {{fd_, POLLIN, 0}, {wakeFd_, POLLIN, 0}};  // poll skips a negative descriptor
  if (::poll(fds, 2, -1) < 0) {
    if (errno != EINTR) ended_ = true;  // a signal's wake-up shows in the next poll
    return true;
  }
  // Looked at before the input, so the wake-up wins when both are ready; unread bytes stay in the
  // descriptor.
  if (fds[1].revents != 0) return false;
  if (fds[0].revents == 0) return true;
  char chunk[65536];
  ssize_t n = ::read(fd_, chunk, sizeof chunk);
  if (n > 0) {
    buffer_.append(chunk, static_cast<size_t>(n));
  } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
    ended_ = true;
  }
  return true;
}

}  // namespace app
