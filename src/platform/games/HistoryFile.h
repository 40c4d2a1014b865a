#pragma once

#include <optional>
#include <string>

#include "platform/games/HistoryStore.h"

struct sqlite3;

namespace platform {

// The play history of a score database opened read-only, for a reader beside a running game: it never
// writes, upgrades or moves the file aside, and waits a while for a writer's lock.
class HistoryFile {
 public:
  static constexpr int kBusyMilliseconds = 5000;

  HistoryFile(std::string path, HistoryStore::Log log);
  ~HistoryFile();
  HistoryFile(const HistoryFile&) = delete;
  HistoryFile& operator=(const HistoryFile&) = delete;

  // Why the file cannot be read; empty when it can, or when there is no file (no history yet).
  const std::string& Problem() const { return problem_; }
  // The history; none when there is none to read (no file, one from before the history) or Problem says why.
  std::optional<HistoryStore> History();

 private:
  std::string path_;
  HistoryStore::Log log_;
  std::string problem_;
  sqlite3* db_ = nullptr;
};

}  // namespace platform
