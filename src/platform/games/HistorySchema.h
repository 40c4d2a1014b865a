#pragma once

#include <string>

struct sqlite3;

namespace platform {

// The tables of the score database and its version (`PRAGMA user_version`): 0 held the scores alone, 1 adds
// the play history, 2 the outbox of rows waiting for a shared server (Outbox). The history's statistics read totals
// that triggers keep up to date as rounds are added, so that they cost the same over ten rounds and over a hundred
// thousand.
class HistorySchema {
 public:
  static constexpr int kVersion = 2;

  // Brings the file to kVersion in one transaction (none when it is there already, or newer: a later
  // program's file is left as it is); the connection's error when it could not be done now, else empty.
  static std::string Upgrade(sqlite3* db);
  // The file's version; -1 when it cannot be read now.
  static int VersionOf(sqlite3* db);
};

}  // namespace platform
