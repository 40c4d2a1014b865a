/*
 * Opens a score database read-only and lends its connection to the history reader; a failed open
 * leaves the connection null, which turns later requests for the history into none.
 */
#include "platform/games/HistoryFile.h"

#include <sqlite3.h>

#include <filesystem>
#include <utility>

#include "platform/games/HistorySchema.h"

namespace platform {

HistoryFile::HistoryFile(std::string path, HistoryStore::Log log) : path_(std::move(path)), log_(std::move(log)) {
  std::error_code ec;
  if (!std::filesystem::exists(path_, ec)) return;
  if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_busy_timeout(db_, kBusyMilliseconds);
    const int version = HistorySchema::VersionOf(db_);
    if (version >= 0) return;
  }
  problem_ = "cannot read the score database " + path_ + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory");
  // SQLite usually hands back a connection even when opening fails, so it is closed here, after
  // its error text was read.
  sqlite3_close(db_);
  db_ = nullptr;
}

HistoryFile::~HistoryFile() { sqlite3_close(db_); }

std::optional<HistoryStore> HistoryFile::History() {
  if (!db_ || HistorySchema::VersionOf(db_) < 1) return std::nullopt;
  return HistoryStore(db_, path_, log_);
}

}  // namespace platform
