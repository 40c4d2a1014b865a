#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shared/PracticeSetup.h"

namespace app {

// What the command line asked for.
struct CommandLine {
  std::string game;  // empty: the first of the table of games
  bool headless = false;
  bool automation = false;
  std::uint64_t seed = 0;
  bool seedGiven = false;
  double dt = 1.0 / 60;
  std::optional<long> frames;
  std::string prefs;
  std::string config;
  int deviceLang = -1;
  std::string log;
  std::string screenshot;
  int windowWidth = 540, windowHeight = 960;  // headless screenshots; the window only when windowGiven
  bool windowGiven = false;
  bool fullscreen = false;
  bool verbose = false;  // every log line on stderr, not only what a player needs to see
  std::string assets;
  std::string stage;   // a stage script file to play instead of the stage's own, or a folder of them (shooter only)
  int puzzleSize = 0;  // the slide puzzle's side for this run; 0: the one last picked
  std::optional<concent::PracticeSetup> practice;  // the quiz's practice round, for this run
  std::string record;                              // write the run's recording here
  std::string replay;                              // play this recording back
  bool realtime = false;                           // a headless replay at real speed
  std::string scores;                              // a PostgreSQL connection string: scores and history on that server
  bool version = false;
  bool help = false;
  std::optional<std::string> calc;  // `numbrook calc EXPRESSION`
  bool calcHelp = false;            // `numbrook calc --help`
};

struct ParseResult {
  CommandLine line;
  std::string error;  // empty when the arguments were good
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
// What --help prints: every option, the keys, where files are kept, and calc.
std::string Usage();

}  // namespace app
