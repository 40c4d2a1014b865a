/*
 * Reads, appends to and replaces files through POSIX calls, and turns failures into short texts
 * for a message. ReadAll and OpenForAppend look at the path first and then open it through
 * OpenChecked, which tests the kind again on the descriptor, so a path that changed in between is
 * still caught. An empty problem text means no objection. errno is copied before a later close can
 * overwrite it.
 */
#include "engine/core/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace engine {

namespace {

// "512 bytes", "40 KiB", "1.0 GiB".
std::string Bytes(std::uintmax_t n) {
  static const char* kUnits[] = {"KiB", "MiB", "GiB", "TiB"};
  if (n < 1024) return std::to_string(n) + " bytes";
  double value = static_cast<double>(n) / 1024;
  size_t unit = 0;
  // The last unit takes whatever is left, so the index stays inside kUnits. 1536 bytes end as "1.5
  // KiB", with one decimal below 10, and 40960 as "40 KiB".
  for (; value >= 1024 && unit + 1 < std::size(kUnits); ++unit) value /= 1024;
  char text[32];
  std::snprintf(text, sizeof text, value < 10 ? "%.1f %s" : "%.0f %s", value, kUnits[unit]);
  return text;
}

std::string TooLarge(std::uintmax_t size, std::uintmax_t limit) {
  return "is " + Bytes(size) + ", over the " + Bytes(limit) + " allowed";
}

std::string KindProblem(const struct stat& st) {
  if (S_ISREG(st.st_mode)) return {};
  return S_ISDIR(st.st_mode) ? "is a folder" : "is not a regular file";
}

// Opens without waiting for the other end of a FIFO, then makes the descriptor blocking for plain use.
int OpenNonBlocking(const std::string& path, int flags) {
  int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd >= 0) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

// A FIFO swapped in after the check cannot hang the open; the kind is confirmed on the descriptor itself.
int OpenChecked(const std::string& path, int flags, int& error, std::string& problem) {
  int fd = OpenNonBlocking(path, flags);
  if (fd < 0) {
    error = errno;
    problem = std::strerror(error);
    return -1;
  }
  struct stat st {};
  problem = ::fstat(fd, &st) == 0 ? KindProblem(st) : std::strerror(errno);
  if (!problem.empty()) {
    error = EINVAL;
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

std::string RegularFile::Problem(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? KindProblem(st) : std::string();
}

std::string RegularFile::SizeProblem(const std::string& path, std::uintmax_t limit) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || static_cast<std::uintmax_t>(st.st_size) <= limit) return {};
  return TooLarge(static_cast<std::uintmax_t>(st.st_size), limit);
}

RegularFile::Read RegularFile::ReadAll(const std::string& path, std::uintmax_t limit) {
  Read r;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    r.error = errno;
    r.problem = std::strerror(r.error);
    return r;
  }
  if (r.problem = KindProblem(st); !r.problem.empty()) {
    r.error = EINVAL;
    return r;
  }
  if (static_cast<std::uintmax_t>(st.st_size) > limit) {
    r.error = EFBIG;
    r.problem = TooLarge(static_cast<std::uintmax_t>(st.st_size), limit);
    return r;
  }
  int fd = OpenChecked(path, O_RDONLY, r.error, r.problem);
  if (fd < 0) return r;
  char buffer[8192];
  // Keeps the last read's result for the checks below: 0 at the end of the file, negative on a
  // failure other than EINTR, which is retried. With a limit of 10000, two full reads bring 16384
  // bytes and end the loop, so the text overshoots by one buffer at most.
  ssize_t n = 0;
  // Counted as it comes too: the file may have grown since its size was looked at.
  while (r.text.size() <= limit && ((n = ::read(fd, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR)))
    if (n > 0) r.text.append(buffer, static_cast<size_t>(n));
  if (n < 0) {
    r.error = errno;
    r.problem = std::strerror(r.error);
  } else if (r.text.size() > limit) {
    r.error = EFBIG;
    r.problem = TooLarge(r.text.size(), limit);
    r.text.clear();
  }
  ::close(fd);
  r.ok = r.error == 0;
  return r;
}

int RegularFile::OpenForAppend(const std::string& path, std::string& problem) {
  // A missing path gives no problem here, so O_CREAT below can make the file. The descriptor
  // returned is the caller's to close.
  if (problem = Problem(path); !problem.empty()) return -1;
  int error = 0;
  return OpenChecked(path, O_WRONLY | O_APPEND | O_CREAT, error, problem);
}

bool RegularFile::WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that takes nothing is not reported as an error and sets no errno, so one is
      // supplied for callers that read it.
      if (n == 0) errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

WriteResult RegularFile::Replace(const std::string& path, std::string_view bytes) {
  // O_TRUNC empties the file as it opens, so the old content is gone before the first write.
  int fd = OpenNonBlocking(path, O_WRONLY | O_CREAT | O_TRUNC);
  if (fd < 0) return {std::strerror(errno)};
  struct stat st {};
  bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  bool written = WriteAll(fd, bytes);
  int error = errno;
  // close may report a write that failed late. Its error counts only when the writes succeeded, so
  // the first failure is the one told.
  if (::close(fd) != 0 && written) {
    written = false;
    error = errno;
  }
  if (written) return {};
  if (regular) ::unlink(path.c_str());
  return {std::strerror(error)};
}

WriteResult RegularFile::WriteTemporary(const std::string& folder, std::string_view prefix, std::string_view bytes,
                                        std::string& temp) {
  std::string name = folder + "/" + std::string(prefix) + "XXXXXX";
  // The six X's are filled in inside `name` itself, which from then on holds the real path.
  int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return {"cannot create a temporary file in " + folder + ": " + std::strerror(errno)};
  ::fchmod(fd, 0644);
  // fsync runs only once every byte is written; whichever of the two fails leaves its errno for
  // the next line, ahead of the close.
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  int error = ok ? 0 : errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok) {
    temp = name;
    return {};
  }
  ::unlink(name.c_str());
  return {"cannot write " + name + ": " + std::strerror(error)};
}

}  // namespace engine
