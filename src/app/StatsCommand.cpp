/*
 * Runs the stats command: it reads the arguments, opens the score database through HistoryFile and
 * writes either a JSON line per round or a table with a row per ModeStats. RunStats drives the
 * rest: Parse fills a StatsOptions, then the rounds stream through RoundJson one at a time, or the
 * finished statistics go to PrintTable, which asks Clock and Detail for parts of each row. Results
 * go to `out` and complaints to `err`, so piped JSON is not mixed with messages. Arguments are
 * settled before the database is opened.
 */
#include "app/StatsCommand.h"

#include <cstdio>
#include <ctime>
#include <optional>

#include "app/Json.h"
#include "platform/games/HistoryFile.h"
#include "platform/games/ScoreStore.h"

namespace app {

namespace {

// What the arguments asked for. When `error` is set the other fields may be half filled, so it has
// to be looked at first; an empty `database` stands for the default path.
struct StatsOptions {
  bool json = false;
  bool help = false;
  std::string database;
  std::string error;
};

// Stops at the first argument it cannot take, so `error` names that one. --db takes the next
// argument whatever it looks like: `--db --json` means a file called --json and leaves `json`
// false.
StatsOptions Parse(const std::vector<std::string>& args) {
  StatsOptions options;
  for (std::size_t i = 0; i < args.size() && options.error.empty(); ++i) {
    if (args[i] == "--json")
      options.json = true;
    else if (args[i] == "-h" || args[i] == "--help")
      options.help = true;
    else if (args[i] == "--db" && i + 1 < args.size())
      options.database = args[++i];
    else if (args[i] == "--db")
      options.error = "--db needs a file";
    else
      options.error = "stats does not take " + args[i];
  }
  return options;
}

// "2026-12-25T12:35:47.250Z"
std::string IsoTime(std::int64_t milliseconds) {
  // Whole seconds go to the calendar and the remainder to the fraction: 5250 splits into 5 and 250
  // and gives 1970-01-01T00:00:05.250Z.
  const std::time_t seconds = static_cast<std::time_t>(milliseconds / 1000);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[40];
  const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  // strftime returns the length without the terminator, so the fraction is written over the
  // terminator. %03d keeps the zeros: 7 ms is .007.
  std::snprintf(text + n, sizeof text - n, ".%03dZ", static_cast<int>(milliseconds % 1000));
  return text;
}

Json RoundJson(const platform::PlayRound& round) {
  Json json = Json::MakeObject();
  json.Set("game", round.game)
      .Set("mode", round.mode)
      .Set("score", static_cast<long long>(round.score))
      .Set("seconds", round.seconds)
      .Set("at", IsoTime(round.playedAtMs))
      .Set("abandoned", round.abandoned)
      .Set("historyType", round.historyType)
      .Set("eraseCount", round.eraseCount)
      .Set("missCount", round.missCount)
      .Set("maxChain", round.maxChain)
      .Set("clearTimeSec", round.clearTimeSec)
      .Set("highScore", static_cast<long long>(round.highScore))
      .Set("totalScore", static_cast<long long>(round.totalScore));
  // These four keys are missing, not null, for a round without shooter data.
  if (round.shooter)
    json.Set("stage", round.shooter->stage)
        .Set("cleared", round.shooter->cleared)
        .Set("castleHp", round.shooter->castleHp)
        .Set("enemies", round.shooter->enemies);
  return json;
}

std::string Clock(double seconds) {
  const auto whole = static_cast<long long>(seconds + 0.5);
  char text[32];
  std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
  return text;
}

// What the game's own columns say beyond the common ones: the quiz's accuracy, the shooter's stages, the
// best time of a game where fewer is better (the puzzle), the chain and misses of one that counts them (the cards).
std::string Detail(const platform::ModeStats& stats) {
  // Stays empty when no branch below fits. The first fit wins, so a mode with operators never
  // shows its stages or its best time.
  char text[160] = "";
  if (!stats.operators.empty()) {
    long long asked = 0, correct = 0;
    for (const auto& op : stats.operators) {
      asked += op.asked;
      correct += op.correct;
    }
    // 45 correct of 60 asked prints "75% right of 60". The test on `asked` avoids a division by
    // zero when operators are listed but nothing was asked.
    std::snprintf(text, sizeof text, "%.0f%% right of %lld", asked > 0 ? 100.0 * correct / asked : 0.0, asked);
  } else if (!stats.stages.empty()) {
    long long cleared = 0;
    // The comparison adds 0 or 1, so a stage cleared five times still counts once.
    for (const auto& stage : stats.stages) cleared += stage.cleared > 0;
    std::snprintf(text, sizeof text, "%lld of %zu stage(s) cleared", cleared, stats.stages.size());
  } else if (stats.fewerIsBetter && stats.bestSeconds) {
    std::snprintf(text, sizeof text, "best time %s", Clock(*stats.bestSeconds).c_str());
  } else if (stats.bestChain > 0 || stats.missesPerRound > 0) {
    std::snprintf(text, sizeof text, "best chain %lld, %.1f misses a round", static_cast<long long>(stats.bestChain),
                  stats.missesPerRound);
  }
  return text;
}

void PrintTable(const std::vector<platform::ModeStats>& modes, std::ostream& out) {
  char line[320];
  std::snprintf(line, sizeof line, "%-8s %-14s %7s %5s %9s %8s %11s\n", "game", "mode", "rounds", "left", "best",
                "last 10", "time played");
  out << line;
  for (const auto& stats : modes) {
    const std::string best = stats.best ? std::to_string(*stats.best) : "-";
    char average[32] = "-";
    if (stats.averageLast10) std::snprintf(average, sizeof average, "%.1f", *stats.averageLast10);
    // The detail trails the row without a heading. Clock and Detail return temporaries that live
    // until this call ends, which is long enough for their c_str().
    std::snprintf(line, sizeof line, "%-8s %-14s %7lld %5lld %9s %8s %11s  %s\n", stats.game.c_str(),
                  stats.mode.c_str(), static_cast<long long>(stats.rounds), static_cast<long long>(stats.abandoned),
                  best.c_str(), average, Clock(stats.secondsPlayed).c_str(), Detail(stats).c_str());
    out << line;
  }
  if (modes.empty()) out << "(no rounds recorded yet)\n";
}

}  // namespace

const char* StatsUsage() {
  return "Usage: numbrook stats [--json] [--db FILE]\n"
         "The play history kept in the score database, read without changing it (a game may be running).\n"
         "  (none)     a table per game and mode: finished rounds, rounds left by the exit question, best score\n"
         "             (the puzzle's fewest moves), the average of the last 10, time played, and the game's own\n"
         "  --json     one JSON object a line per recorded round, oldest first: game, mode, score, seconds, at\n"
         "             (ISO 8601 UTC), abandoned and the round's counts\n"
         "  --db FILE  read FILE instead of the game's score database\n"
         "Exit code 0; 1 when the database cannot be read; 2 for bad arguments.\n";
}

int RunStats(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const StatsOptions options = Parse(args);
  // Comes before the help test, so `--help` together with an unknown argument still ends with 2.
  if (!options.error.empty()) {
    err << "numbrook: " << options.error << " (see stats --help)\n";
    return 2;
  }
  if (options.help) {
    out << StatsUsage();
    return 0;
  }
  // Declared before `file` because the callback holds a reference to it and must not outlive it.
  std::vector<std::string> damage;  // what the reading logs
  platform::HistoryFile file(options.database.empty() ? platform::ScoreStore::DefaultPath() : options.database,
                             [&](engine::LogLevel, const std::string& line) { damage.push_back(line); });
  if (!file.Problem().empty()) {
    err << "numbrook: " << file.Problem() << '\n';
    return 1;
  }
  auto history = file.History();
  bool read = true;
  if (options.json && history) {
    read = history->ForEachRound([&](const platform::PlayRound& round) { out << RoundJson(round).Dump() << '\n'; });
  } else if (!options.json) {
    auto modes = history ? history->Stats() : std::vector<platform::ModeStats>{};
    // A failed reading gives no value and exit code 1; an empty list is a success and prints the
    // headings with the note below them.
    read = modes.has_value();
    if (modes) PrintTable(*modes, out);
  }
  // A damaged row, or why the history could not be read.
  for (const auto& line : damage) err << "numbrook: " << line << '\n';
  // Lines in `damage` do not change the code by themselves: a reading that got through returns 0
  // even if it logged something.
  return read ? 0 : 1;
}

}  // namespace app
