/*
 * Turns the program's arguments into a filled-in CommandLine or one line of error text, and builds
 * the help text. Two tables drive the parsing: one maps a flag to a setter for the value after it,
 * the other maps a switch to the bool it turns on. The loop stops at the first bad argument; when
 * it gets through, checks that involve several flags run on the finished result. An empty error
 * means success. The game table supplies the names in both the help and the messages, so those
 * follow it.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <variant>

#include "app/GameTable.h"
#include "engine/core/Format.h"
#include "platform/server/ConnectionString.h"
#include "puzzle/PuzzleChoice.h"

namespace app {

namespace {

// Succeeds only if the number fills the whole text. Empty text, a leading blank or "+", and a
// value too large for T all fail. On "12x" it returns false although out already holds 12, so out
// counts only after a true result.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && p == text.data() + text.size();
}

// Takes a plain decimal above 0 and up to 1, so "0.02" passes and "1/60" does not, as strtod stops
// at the slash. The empty test is needed because an empty text would otherwise look fully read;
// isfinite turns away "nan" and "inf".
bool ParseSeconds(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return !text.empty() && end == text.c_str() + text.size() && std::isfinite(out) && out > 0 && out <= 1;
}

// Splits at the first "x": "450x800" gives 450 and 800, while "450x800x2" fails because "800x2" is
// not a number to its end. The sizes are compared only after both parts have parsed. Allowed are
// 90x160 up to 8192x8192, both ends included.
bool ParseWindow(const std::string& text, int& w, int& h) {
  size_t x = text.find('x');
  return x != std::string::npos && ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) && w >= 90 &&
         h >= 160 && w <= 8192 && h <= 8192;
}

using Setter = std::function<bool(CommandLine&, const std::string&)>;

// Each setter stores its value and returns whether it is acceptable. Some store before they judge,
// so a refused value can remain in the CommandLine; the caller must look at the error first.
// Setters see one flag at a time, and rules between flags belong in the Check functions. A flag
// repeated with good values keeps the last one. The table is built once, on first use.
const std::map<std::string, Setter>& ValueFlags() {
  static const std::map<std::string, Setter> flags = {
      {"--game",
       [](CommandLine& c, const std::string& v) {
         // Kept as the name; later checks look the game up again through the table.
         c.game = v;
         return GameTable::Find(v) != nullptr;
       }},
      {"--seed", [](CommandLine& c, const std::string& v) { return c.seedGiven = ParseNumber(v, c.seed); }},
      {"--dt", [](CommandLine& c, const std::string& v) { return ParseSeconds(v, c.dt); }},
      {"--frames",
       [](CommandLine& c, const std::string& v) {
         // Read into a local first, so that frames is set only by a valid count. Zero is allowed,
         // a negative count is not.
         long n = 0;
         if (!ParseNumber(v, n) || n < 0) return false;
         c.frames = n;
         return true;
       }},
      {"--prefs",
       [](CommandLine& c, const std::string& v) {
         c.prefs = v;
         // The shell can pass an empty argument, as in --prefs "", which would otherwise be hard
         // to tell from the flag not being given. The other file flags refuse it for the same
         // reason.
         return !v.empty();
       }},
      {"--config",
       [](CommandLine& c, const std::string& v) {
         c.config = v;
         return !v.empty();
       }},
      {"--device-lang",
       [](CommandLine& c, const std::string& v) {
         // Both ends count: 0 and 42 are accepted, 43 is refused.
         return ParseNumber(v, c.deviceLang) && c.deviceLang >= 0 && c.deviceLang <= 42;
       }},
      {"--log",
       [](CommandLine& c, const std::string& v) {
         c.log = v;
         return !v.empty();
       }},
      {"--screenshot",
       [](CommandLine& c, const std::string& v) {
         c.screenshot = v;
         return !v.empty();
       }},
      {"--assets",
       [](CommandLine& c, const std::string& v) {
         c.assets = v;
         return !v.empty();
       }},
      {"--window", [](CommandLine& c,
                      const std::string& v) { return c.windowGiven = ParseWindow(v, c.windowWidth, c.windowHeight); }},
      {"--stage",
       [](CommandLine& c, const std::string& v) {
         // Only emptiness is judged here. Whether the script can be played depends on the game,
         // which may be named later on the line, so that waits for CheckStage.
         c.stage = v;
         return !v.empty();
       }},
      {"--puzzle-size",
       [](CommandLine& c, const std::string& v) {
         // The puzzle itself decides which sides exist; the sizes in the help text are written by
         // hand and have to agree with it.
         return ParseNumber(v, c.puzzleSize) && slide::PuzzleChoice::IsSide(c.puzzleSize);
       }},
      {"--record",
       [](CommandLine& c, const std::string& v) {
         c.record = v;
         return !v.empty();
       }},
      {"--replay",
       [](CommandLine& c, const std::string& v) {
         c.replay = v;
         return !v.empty();
       }},
      {"--scores",
       [](CommandLine& c, const std::string& v) {
         c.scores = v;
         // Problem returns a description, empty for a usable string. ParseCommandLine calls it
         // again to word the error.
         return platform::ConnectionString::Problem(v).empty();
       }},
      {"--practice",
       [](CommandLine& c, const std::string& v) {
         // Parse returns either a set-up or a text saying what is wrong. Only the set-up is stored
         // here, because a setter can return no more than a bool; PracticeProblem fetches the
         // text.
         auto parsed = concent::PracticeSetup::Parse(v);
         if (auto* setup = std::get_if<concent::PracticeSetup>(&parsed)) c.practice = *setup;
         return c.practice.has_value();
       }},
  };
  return flags;
}

// Maps a switch to the member it sets, which lets two spellings such as -V and --version share one
// field. A switch can only turn its field on; there is no form that turns it off.
const std::map<std::string, bool CommandLine::*>& SwitchFlags() {
  static const std::map<std::string, bool CommandLine::*> flags = {{"--headless", &CommandLine::headless},
                                                                   {"--automation", &CommandLine::automation},
                                                                   {"--fullscreen", &CommandLine::fullscreen},
                                                                   {"--verbose", &CommandLine::verbose},
                                                                   {"--realtime", &CommandLine::realtime},
                                                                   {"--version", &CommandLine::version},
                                                                   {"-V", &CommandLine::version},
                                                                   {"--help", &CommandLine::help},
                                                                   {"-h", &CommandLine::help}};
  return flags;
}

// The names of the games that `keep` keeps, as the usage writes a choice: "quiz|cards".
std::string Choice(bool (*keep)(const GameEntry&)) {
  // Names come in the order of the game table, and the result is empty if no game is kept. The
  // filter is a plain function pointer, so a lambda passed in cannot capture anything.
  std::string choice;
  for (const GameEntry& game : GameTable::All())
    if (keep(game)) choice += (choice.empty() ? "" : "|") + std::string(game.kind.name);
  return choice;
}

// A game plays stage files exactly when it has a stageProblem function, the same one CheckStage
// calls to judge the script.
std::string StageGames() {
  return Choice([](const GameEntry& game) { return game.stageProblem != nullptr; });
}

// A stage script is only played by a game that plays stage files, and one that cannot be played is better
// refused at once.
std::string CheckStage(const CommandLine& line) {
  if (line.stage.empty()) return "";
  // Without --game the default game is the one asked, so --stage alone is refused if that game
  // plays no stage files.
  const GameEntry& game = GameTable::NamedOrDefault(line.game);
  if (!game.stageProblem) return "--stage needs --game " + StageGames();
  // The game's own check returns the error text, empty when the script can be played.
  return game.stageProblem(line.stage);
}

// What is wrong with a practice set-up, after the value: " (max takes 10, 20 or 100)".
std::string PracticeProblem(const std::string& flag, const std::string& value) {
  // Called for any flag whose value was refused, so it adds nothing for the others.
  if (flag != "--practice") return "";
  // Parses a second time, as the setter has dropped the reason. This happens only on the way to an
  // error.
  const auto parsed = concent::PracticeSetup::Parse(value);
  const auto* problem = std::get_if<std::string>(&parsed);
  return problem ? " (" + *problem + ")" : "";
}

std::string PracticeGames() {
  return Choice([](const GameEntry& game) { return game.kind.practice; });
}

// A practice set-up belongs to a game that takes one.
std::string CheckPractice(const CommandLine& line) {
  // Runs after all arguments are read, so --game may stand before or after --practice. The default
  // game counts when none is named.
  if (!line.practice || GameTable::NamedOrDefault(line.game).kind.practice) return "";
  return "--practice needs --game " + PracticeGames();
}

// A replay takes its game, seed, step and choices from the recording, and its input from it alone.
std::string CheckReplay(const std::vector<std::string>& args, const CommandLine& line) {
  // Comes before the return for a missing --replay, since --realtime without it is the one mistake
  // possible in that case.
  if (line.realtime && line.replay.empty()) return "--realtime needs --replay";
  if (line.replay.empty()) return "";
  // Flags outside this list, such as --window, --headless or --assets, may accompany a replay. A
  // new flag that changes what happens in a run belongs here.
  static const char* kConflicts[] = {"--automation",  "--record",      "--game",  "--seed",
                                     "--dt",          "--frames",      "--stage", "--practice",
                                     "--puzzle-size", "--device-lang", "--prefs", "--scores"};
  // Searches the raw arguments, because a parsed field does not show whether it was given or holds
  // its default. The error names the first match in the order of the list, not of the command
  // line: with --seed 5 --automation it is --automation.
  for (const char* flag : kConflicts)
    if (std::find(args.begin(), args.end(), flag) != args.end())
      return std::string("--replay plays what the recording holds; it cannot be given ") + flag;
  return "";
}

// `calc EXPRESSION`, `calc -` or `calc --help`.
ParseResult ParseCalc(const std::vector<std::string>& args) {
  ParseResult r;
  // The count includes the word calc itself, so the expression has to arrive as one argument: calc
  // "37 / 5" passes, while calc 37 / 5 makes four and is refused.
  if (args.size() != 2)
    r.error = "calc takes one expression (or - to read them from standard input)";
  else if (args[1] == "--help" || args[1] == "-h")
    r.line.calcHelp = true;
  else
    r.line.calc = args[1];
  // A lone "-" is stored like any expression; telling it apart is left to whoever reads the calc
  // field.
  return r;
}

}  // namespace

// Expects the arguments without the program's name. --help and --version merely set their
// switches: the rest of the line is still parsed and checked, so a mistake next to them is
// reported.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  // Recognised only in first place, and then none of the flags below apply.
  if (!args.empty() && args[0] == "calc") return ParseCalc(args);
  ParseResult r;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (auto s = SwitchFlags().find(a); s != SwitchFlags().end()) {
      // Takes no value, so the next argument is read as a flag of its own.
      r.line.*(s->second) = true;
      continue;
    }
    auto f = ValueFlags().find(a);
    if (f == ValueFlags().end()) {
      r.error = "unknown argument: " + a;
      return r;
    }
    // The value is whatever argument comes next, even one that looks like a flag: --prefs
    // --headless names a file "--headless". The error is therefore raised only at the end of the
    // line.
    if (i + 1 >= args.size()) {
      r.error = a + " needs a value";
      return r;
    }
    // Moves the index on to the value, so the loop does not read it again as a flag.
    const std::string& value = args[++i];
    if (!f->second(r.line, value)) {
      // A connection string may hold a password: its problem is shown, never the string.
      r.error = "bad value for " + a + ": " +
                (a == "--scores" ? platform::ConnectionString::Problem(value) : value + PracticeProblem(a, value));
      return r;
    }
  }
  // These need the complete line, so that the order of the flags makes no difference. Each runs
  // only if the one before found nothing, which keeps the answer to a single problem.
  r.error = CheckStage(r.line);
  if (r.error.empty()) r.error = CheckPractice(r.line);
  if (r.error.empty()) r.error = CheckReplay(args, r.line);
  return r;
}

namespace {

// What --help prints, with {0} for every game's name, {1} for the default game's, {2} for those of the games
// that play stage files and {3} for those that take a practice set-up.
const char* UsagePattern() {
  // Limits and defaults appear here as plain text, for example the range of --dt and the list of
  // puzzle sizes, so changing a setter means changing its entry too. Descriptions start at column
  // 22 and the lines are broken by hand to suit a terminal; a long list of games in place of {0}
  // or {2} makes its line longer.
  return "usage: numbrook [OPTION]...\n"
         "       numbrook calc EXPRESSION|-\n"
         "       numbrook stats [--json] [--db FILE]\n"
         "\n"
         "Numbrook: a timed mental-arithmetic quiz, card matching, a slide puzzle and a\n"
         "shooter, in a phone-style frame.\n"
         "\n"
         "Options:\n"
         "  --game {0}\n"
         "                     the game behind the start tap (default {1})\n"
         "  --headless         run without a window, each frame --dt seconds long\n"
         "  --automation       read commands on standard input and answer each with one\n"
         "                     line of JSON on standard output\n"
         "  --seed N           the seed of the game's random numbers (else a new one)\n"
         "  --dt SECONDS       the length of one step of the game, above 0 and at most 1\n"
         "                     (default 1/60)\n"
         "  --frames N         run N steps of the game, then exit\n"
         "  --screenshot FILE  write a PNG of the last frame to FILE (with --frames)\n"
         "  --window WxH       the window's size (without a window, the screenshot's)\n"
         "  --fullscreen       start in full screen\n"
         "  --prefs FILE       keep the settings in FILE\n"
         "  --config FILE      read the deployment configuration (ad units, test mode,\n"
         "                     leaderboard, privacy address) from FILE\n"
         "  --device-lang N    the device's language number (10 English, 22 Japanese,\n"
         "                     14 French, ...); else from LANGUAGE, LC_ALL, LC_MESSAGES\n"
         "                     or LANG\n"
         "  --assets DIR       read every asset (sounds, scripts, configuration) from DIR\n"
         "  --stage FILE|DIR   play the Lua stage script in FILE (with --game {2}), or the\n"
         "                     stgNNPP.lua files of DIR as the stages, in order; each\n"
         "                     saved change of FILE restarts the stage\n"
         "  --puzzle-size N    the slide puzzle's board of N x N pieces: 3, 4 or 5 (else\n"
         "                     the one last picked on the mode screen, at first 3)\n"
         "  --practice SET-UP  play the quiz's practice round (with --game {3}): any of\n"
         "                     ops=+-*/ (its operators), max=10|20|100 (the largest\n"
         "                     number), whole (whole divisions only), untimed or\n"
         "                     time=60|180, joined by commas: ops=+-,max=20,untimed\n"
         "  --record FILE      write a recording of the run to FILE: its seed, choices and\n"
         "                     settings, and the input of every step\n"
         "  --replay FILE      play the recording in FILE back, to where it ended (with\n"
         "                     --headless as fast as it runs); nothing is stored\n"
         "  --realtime         a headless replay at the recording's own speed\n"
         "  --scores URL       keep scores and the play history on a PostgreSQL server as\n"
         "                     well (a postgresql:// URI or libpq's key=value string;\n"
         "                     PGPASSFILE and the other PG* variables apply); each\n"
         "                     waits on this machine until the server has it\n"
         "  --log FILE         append every log line to FILE\n"
         "  --verbose          show every log line on the terminal, not only the warnings\n"
         "                     and errors a player can act on\n"
         "  -V, --version      print the version and exit\n"
         "  -h, --help         print this help and exit\n"
         "\n"
         "Keys:\n"
         "  the mouse          your finger; its wheel scrolls the credits\n"
         "  Tab, Shift+Tab, arrows\n"
         "                     move the focus ring over the buttons\n"
         "  Enter, Space       press the focused button (on a fresh screen: start, retry)\n"
         "  Escape             back; closes the leaderboard, the web panel and the help\n"
         "  Y, N               answer the exit question (Escape is N)\n"
         "  R                  retry a finished round\n"
         "  + - * /            the quiz's operators (main keys or keypad)\n"
         "  P                  pause the quiz, the cards or the shooter\n"
         "  arrows             the slide puzzle: slide the piece on that side of the gap\n"
         "  U, hold V          the slide puzzle: undo a move, see the whole picture\n"
         "  arrows, WASD       the shooter: steer the ship; X switches the explosions\n"
         "                     between a circle and a bar\n"
         "  F1                 how to play\n"
         "  F11, Alt+Enter     switch between window and full screen\n"
         "\n"
         "Gamepad (plugged in or out at any time; either pauses a round):\n"
         "  D-pad, left stick  move the focus ring; slide the puzzle; steer the ship (the\n"
         "                     stick as far as it is pushed)\n"
         "  A                  press the focused button: turn a card, start, retry\n"
         "  B, Back            back; B is NO at a question\n"
         "  Y B X A            the quiz's + - x / while a round plays (Back leaves it)\n"
         "  Start              pause\n"
         "  X                  the shooter: switch the explosions\n"
         "\n"
         "Files:\n"
         "  settings           $XDG_CONFIG_HOME/numbrook/settings\n"
         "                     (~/.config/numbrook/settings), or --prefs FILE\n"
         "  scores, history    $XDG_DATA_HOME/numbrook/scores.db\n"
         "                     (~/.local/share/numbrook/scores.db)\n"
         "  assets             share/numbrook/assets beside the installed bin folder, the\n"
         "                     source tree's assets/ for a build, or --assets DIR\n"
         "  configuration      the assets' config/numbrook.conf, or --config FILE\n"
         "\n"
         "Calc:\n"
         "  numbrook calc EXPRESSION\n"
         "                     print the value of one expression (37 / 5) with the game's\n"
         "                     evaluator\n"
         "  numbrook calc -    the same for each line of standard input\n"
         "  numbrook calc --help\n"
         "                     how expressions are read and errors reported\n"
         "\n"
         "Stats:\n"
         "  numbrook stats     the play history, a table per game and mode\n"
         "  numbrook stats --json\n"
         "                     one JSON line per recorded round, oldest first\n"
         "  numbrook stats --help\n"
         "                     what the table and the JSON hold\n"
         "\n"
         "Exit status: 0 when all went well, 2 for bad arguments or a recording that\n"
         "cannot be read (one line on standard error), 1 when something else failed\n"
         "(a replay that stopped matching its recording too).\n";
}

}  // namespace

// The arguments must stay in the order of the placeholders {0} to {3}. The first entry of the game
// table is shown as the default game, so the table must not be empty, and moving another game to
// the front changes what the help says.
std::string Usage() {
  return engine::Format(UsagePattern(), Choice([](const GameEntry&) { return true; }),
                        GameTable::All().front().kind.name, StageGames(), PracticeGames());
}

}  // namespace app
