#pragma once

#include <string>
#include <vector>

#include "platform/games/ScoreStore.h"

namespace testing_support {

// The best scores of each board as the database file holds them now, read on a connection of the test's own.
inline std::vector<platform::ScoreStore::Entry> StoredScores(const std::string& path, int perBoard = 5) {
  return platform::ScoreStore(path).Best(perBoard).value_or(std::vector<platform::ScoreStore::Entry>{});
}

}  // namespace testing_support
