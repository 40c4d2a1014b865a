#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/games/ScoreStore.h"

namespace platform {

// Reads what can still be read of the scores in a damaged database file, page by page, without SQLite: a
// damaged page loses only its own rows, even when it is one the table's tree is reached through. A row is
// known by its shape (no stored id, a board text, a whole-number score, a date text) on the table's leaf
// pages; rows longer than a page, which the program never writes, are not followed.
class ScoreSalvage {
 public:
  // The rows found, by their ids; none when the file cannot be read.
  static std::map<std::int64_t, ScoreStore::Entry> Read(const std::string& path);
};

}  // namespace platform
