#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace app {

// `numbrook stats [--json] [--db FILE]`: the play history of the score database, read-only, so it works
// while a game is running. A table per game and mode on `out`, or with --json one JSON object a line per
// recorded round, oldest first. 0; 1 when the database cannot be read (said on `err`); 2 for bad arguments.
// No database yet is an empty history.
int RunStats(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// What `stats --help` prints.
const char* StatsUsage();

}  // namespace app
