#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/core/WriteResult.h"

namespace engine {

// Opens paths that must name regular files (settings, configuration, log) without ever blocking: a FIFO, a
// folder or a device is refused before it is opened for reading, and confirmed again on the open descriptor.
class RegularFile {
 public:
  struct Read {
    bool ok = false;
    int error = 0;        // errno of the failure (ENOENT: there is no such file)
    std::string problem;  // what went wrong, for a message
    std::string text;
  };

  static constexpr std::uintmax_t kNoLimit = std::numeric_limits<std::uintmax_t>::max();

  // The whole file; one larger than `limit` bytes is refused (EFBIG) without being read.
  static Read ReadAll(const std::string& path, std::uintmax_t limit = kNoLimit);
  // Why a file may not be read when it may have `limit` bytes at most ("is 1.0 GiB, over the 64 MiB
  // allowed"), or empty when it is within it or cannot be looked at, which opening it will tell.
  static std::string SizeProblem(const std::string& path, std::uintmax_t limit);
  // What keeps the path from being a regular file ("is a folder", …), or empty when it is one or cannot be
  // looked at (missing, …), which opening it will tell.
  static std::string Problem(const std::string& path);
  // A descriptor for appending, created if missing; -1 with `problem` set when refused.
  static int OpenForAppend(const std::string& path, std::string& problem);
  // Writes every byte to the descriptor, however many calls that takes; false on the first failure (errno).
  static bool WriteAll(int fd, std::string_view bytes);
  // Replaces the file with `bytes`, checking every write and the close; a regular file that could not be
  // written whole is removed rather than left cut short.
  static WriteResult Replace(const std::string& path, std::string_view bytes);
  // Writes `bytes` to a new, exclusively created file in `folder` named `prefix` and six letters or digits,
  // flushed to disk, for renaming over the file it replaces; its path in `temp`. Nothing is left on failure.
  static WriteResult WriteTemporary(const std::string& folder, std::string_view prefix, std::string_view bytes,
                                    std::string& temp);
};

}  // namespace engine
