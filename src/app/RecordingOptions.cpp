/*
 * Carries a run's choices into a recording's header and back. Header stores them under the names
 * of the command line's options, and Apply turns those names and values into arguments again and
 * parses them, so a name written by the one must also be known to the other.
 */
#include "app/RecordingOptions.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <vector>

#include "app/GameTable.h"
#include "engine/runtime/Engine.h"

#ifndef NUMBROOK_VERSION
#define NUMBROOK_VERSION "unknown"
#endif

namespace app {

engine::RecordingHeader RecordingOptions::Header(const CommandLine& line, engine::Engine& engine) {
  engine::RecordingHeader h;
  h.programVersion = NUMBROOK_VERSION;
  h.seed = engine.Seed();
  h.stepSeconds = line.dt;
  h.options["game"] = GameTable::NamedOrDefault(line.game).kind.name;
  // Asked of the engine, since line.deviceLang may still hold its default of -1.
  h.options["device-lang"] = std::to_string(engine.services().SystemLanguage());
  // Absolute, so that a replay started from another folder finds the same file.
  if (!line.stage.empty()) h.options["stage"] = std::filesystem::absolute(line.stage).string();
  if (line.puzzleSize > 0) h.options["puzzle-size"] = std::to_string(line.puzzleSize);
  if (line.practice) h.options["practice"] = line.practice->ToString();
  if (line.windowGiven)
    h.options["window"] = std::to_string(line.windowWidth) + "x" + std::to_string(line.windowHeight);
  h.settings = engine.settings().All();
  return h;
}

// The options go through the command line's own checks, as if they had been typed.
std::string RecordingOptions::Apply(const engine::RecordingHeader& header, CommandLine& line) {
  static const char* kKnown[] = {"game", "device-lang", "stage", "puzzle-size", "practice", "window"};
  std::vector<std::string> args;
  for (const auto& [name, value] : header.options) {
    // Only the names Header writes pass, so a header cannot switch on other options such as
    // --record.
    if (std::find(std::begin(kKnown), std::end(kKnown), name) == std::end(kKnown))
      return "it asks for a choice this version does not know (" + name + ")";
    if (name == "window" && line.windowGiven) continue;  // the replay's own --window wins
    args.push_back("--" + name);
    args.push_back(value);
  }
  ParseResult parsed = ParseCommandLine(args);
  if (!parsed.error.empty()) return "its choices are not this version's: " + parsed.error;
  const CommandLine& recorded = parsed.line;
  // Copied field by field, so that line keeps its own headless, realtime and similar choices. A
  // choice missing from the header goes back to its default here, and an error returned above
  // leaves line unchanged.
  line.game = recorded.game;
  line.deviceLang = recorded.deviceLang;
  line.stage = recorded.stage;
  line.puzzleSize = recorded.puzzleSize;
  line.practice = recorded.practice;
  if (recorded.windowGiven) {
    line.windowWidth = recorded.windowWidth;
    line.windowHeight = recorded.windowHeight;
  }
  line.seed = header.seed;
  line.seedGiven = true;
  line.dt = header.stepSeconds;
  return "";
}

}  // namespace app
