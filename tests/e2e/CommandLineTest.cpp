/*
 * Runs the built numbrook program through the shell and judges it by its exit code, standard
 * output and standard error. A Launch describes a run; RunNumbrook turns it into one shell line,
 * with the streams on files in the scratch folder, waits for it and reads the files back into an
 * Outcome. These files have the same names for every run, so runs must not overlap. In the cases
 * here, exit code 2 goes with arguments that are refused and 1 with work that fails later, such as
 * an expression, a write or the search for assets.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/ScratchDir.h"

namespace {

// `exitCode` is -1 when the shell did not exit normally; a run stopped by `timeout` shows 124.
// `out` stays empty when the launch sends standard output elsewhere.
struct Outcome {
  int exitCode;
  std::string out, err;
};

std::string Slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Removed when the test program ends.
const std::filesystem::path& Scratch() {
  static const testing_support::ScratchDir dir("cli");
  return dir.path();
}

// How to start the binary: fixed test arguments (no outside input reaches the shell line), `input` on its
// standard input, its standard output in `stdoutTo` (a scratch file when empty), shell `limits` first.
struct Launch {
  // Not explicit, so a call can pass a braced list such as RunNumbrook({args, input}). The strings
  // are told apart by position alone.
  Launch(std::string a, std::string in = "", std::string out = "", std::string bin = NUMBROOK_BINARY,
         std::string lim = "")
      : args(std::move(a)),
        input(std::move(in)),
        stdoutTo(std::move(out)),
        binary(std::move(bin)),
        limits(std::move(lim)) {}
  // `limits` is put directly before the command, so it needs its own ending: a space after
  // variable assignments, a semicolon after a shell command such as ulimit.
  std::string args, input, stdoutTo, binary, limits;
};

// Runs it; a hang ends after 60 s.
Outcome RunNumbrook(const Launch& l) {
  const auto out = Scratch() / "out", err = Scratch() / "err", in = Scratch() / "in";
  std::ofstream(in, std::ios::binary) << l.input;
  const std::string command = l.limits + "timeout 60 " + l.binary + " " + l.args + " <" + in.string() + " >" +
                              (l.stdoutTo.empty() ? out.string() : l.stdoutTo) + " 2>" + err.string();
  const int status = std::system(command.c_str());
  Outcome o{WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(out), Slurp(err)};
  // Removed after each run, or a later run with `stdoutTo` set would read this one's output as its
  // own.
  for (auto& f : {out, err, in}) std::filesystem::remove(f);
  return o;
}

// Naming Launch picks the other overload; with plain `args` this function would call itself.
Outcome RunNumbrook(const std::string& args) { return RunNumbrook(Launch{args}); }

int Lines(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

// The program's own lines on stderr, apart from the log it also writes there.
int OwnLines(const std::string& err) {
  int n = 0;
  // Only a marker at the start of the text or just after a line end counts: of the two in
  // "numbrook: a\n[x] numbrook: b\n", only the first does.
  for (size_t at = err.find("numbrook: "); at != std::string::npos; at = err.find("numbrook: ", at + 1))
    n += at == 0 || err[at - 1] == '\n';
  return n;
}

TEST(CommandLine, BadArgumentsGiveOneLineOnStderrAndExitCode2) {
  // Besides malformed and missing values, the list holds options that exclude each other, such as
  // --replay with --record. The shell takes off the single quotes, so --practice '' passes an
  // empty value, while --practice alone passes none.
  const char* cases[] = {"--frames x",
                         "--bogus",
                         "--game chess",
                         "--dt -1",
                         "--dt 0",
                         "--window 10",
                         "--window 0x5",
                         "--device-lang 99",
                         "--device-lang -1",
                         "--seed",
                         "--stage",
                         "--stage " NUMBROOK_TEST_ASSETS "/Script/stg0101.lua",
                         "--game shooter --stage /nonexistent/stage.lua",
                         "--puzzle-size 2",
                         "--puzzle-size 6",
                         "--puzzle-size 4x4",
                         "--puzzle-size",
                         "calc",
                         "stats --bogus",
                         "stats --db",
                         "--headless --frames 1 extra",
                         "--practice",
                         "--practice ''",
                         "--practice 'ops=+x'",
                         "--practice 'max=7,untimed'",
                         "--practice 'untimed,time=180'",
                         "--game cards --practice whole",
                         "--record",
                         "--replay",
                         "--realtime --headless --frames 1",
                         "--replay r.nbr --automation",
                         "--replay r.nbr --record s.nbr",
                         "--replay r.nbr --game cards",
                         "--replay r.nbr --seed 3"};
  for (const char* args : cases) {
    SCOPED_TRACE(args);
    Outcome o = RunNumbrook(args);
    EXPECT_EQ(o.exitCode, 2);
    EXPECT_EQ(Lines(o.err), 1) << o.err;
    EXPECT_TRUE(o.out.empty()) << o.out;
  }
}

TEST(CommandLine, AStageFolderWithoutStageScriptsIsRefusedInOneLine) {
  const auto empty = Scratch() / "no-stages", others = Scratch() / "other-files";
  for (const auto& folder : {empty, others}) std::filesystem::create_directories(folder);
  // Near misses of the pattern in the message: a wrong prefix, a wrong extension, and three digits
  // instead of four.
  for (const char* name : {"stage1.lua", "stg0101.txt", "stg101.lua"})
    std::ofstream(others / name) << "function main() end\n";
  for (const auto& folder : {empty, others}) {
    SCOPED_TRACE(folder);
    Outcome o = RunNumbrook("--game shooter --headless --frames 1 --stage " + folder.string());
    EXPECT_EQ(o.exitCode, 2);
    EXPECT_EQ(o.err,
              "numbrook: the stage folder " + folder.string() + " holds no stage scripts (stgNNPP.lua) (see --help)\n");
  }
}

TEST(CommandLine, CalcPrintsTheValueOrTheEvaluatorsErrorInThePlayersLanguage) {
  // Sets the language variables itself, so that the environment of the test run does not choose
  // the messages. In the second set LANG stays English, so it is LANGUAGE that must decide.
  const std::string english = "LANGUAGE= LC_ALL= LC_MESSAGES= LANG=en_GB.UTF-8 ";
  const std::string japanese = "LANGUAGE=ja_JP LANG=en_GB.UTF-8 ";
  Outcome value = RunNumbrook({"calc '22 / 7'", "", "", NUMBROOK_BINARY, english});
  EXPECT_EQ(value.exitCode, 0);
  // 28 decimals, rounded: the digits would go on as 1428 57..., so the last four become 1429.
  EXPECT_EQ(value.out, "3.1428571428571428571428571429\n");
  EXPECT_EQ(value.err, "");
  // An expression given as an argument fails on standard error; with `-` it is read from standard
  // input, and its error takes the answer's place on standard output. Columns count from 1: in "1
  // + a" the a is at 5.
  const struct {
    std::string env, args, input, out, err;
  } cases[] = {
      {english, "calc '1 + a'", "", "", "error: 正しい式ではありません — not a valid expression (at column 5)\n"},
      {english, "calc -", "1 + a\n", "error: 正しい式ではありません — not a valid expression (at column 5)\n", ""},
      {japanese, "calc '('", "", "", "error: 正しい式ではありません (at the end)\n"},
      {japanese, "calc '1 / 0'", "", "", "error: division by zero — ゼロで割ることはできません\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.env + c.args);
    Outcome error = RunNumbrook({c.args, c.input, "", NUMBROOK_BINARY, c.env});
    EXPECT_EQ(error.exitCode, 1);
    EXPECT_EQ(error.out, c.out);
    EXPECT_EQ(error.err, c.err);
  }
}

TEST(CommandLine, HelpAndVersionPrintOnStdoutAndExitZero) {
  const struct {
    std::string args;
    std::vector<std::string> says;
  } cases[] = {
      {"--help",
       {"--stage FILE", "Keys:", "F11", "numbrook/settings", "scores.db", "numbrook calc EXPRESSION",
        "numbrook stats --json"}},
      {"stats --help", {"Usage: numbrook stats [--json] [--db FILE]"}},
      {"-h", {"--verbose", "Files:"}},
      {"calc --help", {"usage: numbrook calc EXPRESSION", "Division binds tighter"}},
      {"calc -h", {"usage: numbrook calc EXPRESSION"}},
      {"--version", {"numbrook "}},
      {"-V", {"numbrook "}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    Outcome o = RunNumbrook(c.args);
    EXPECT_EQ(o.exitCode, 0);
    EXPECT_EQ(o.err, "");
    for (const std::string& text : c.says) EXPECT_NE(o.out.find(text), std::string::npos) << text << " in\n" << o.out;
  }
  // Every option the parser takes has a line of its own that begins with it.
  const std::string help = RunNumbrook("--help").out;
  // The line end and two spaces before the name, and the space after it, keep a mention in running
  // text or a longer option name from counting.
  for (const char* option : {"--game",       "--headless", "--automation",  "--seed",        "--dt",         "--frames",
                             "--prefs",      "--config",   "--device-lang", "--log",         "--screenshot", "--window",
                             "--fullscreen", "--assets",   "--stage",       "--puzzle-size", "--record",     "--replay",
                             "--realtime",   "--verbose",  "-V, --version", "-h, --help"})
    EXPECT_NE(help.find(std::string("\n  ") + option + " "), std::string::npos) << option;
}

// Plays a few quiz questions: every developer's line (exp:, the ads' test ids) is written, but a player's
// terminal shows none of them unless asked.
TEST(CommandLine, TheTerminalShowsOnlyThePlayersLinesUnlessVerbose) {
  const std::string commands =
      "step 30\ntap SceneTitle/TapToStart\nstep 120\ntap SceneGameNumbrook/ButtonPlus\nstep 90\nquit\n";
  const auto log = Scratch() / "every.log";
  std::filesystem::remove(log);
  const std::string common = "--headless --automation --seed 5 --prefs " + (Scratch() / "settings").string();
  // Only the quiet run is given a log file, so the file shows that lines hidden from the terminal
  // are still recorded. Both runs get the same seed and commands.
  Outcome quiet = RunNumbrook({common + " --log " + log.string(), commands});
  Outcome verbose = RunNumbrook({common + " --verbose", commands});
  const std::string logFile = Slurp(log);
  std::filesystem::remove(log);
  // A run that failed at the start would also have none of these lines on its terminal, so success
  // is settled first.
  ASSERT_EQ(quiet.exitCode, 0);
  for (const char* line : {"exp:", "Test ID", "[info]"}) {
    EXPECT_EQ(quiet.err.find(line), std::string::npos) << line << " in\n" << quiet.err;
    EXPECT_NE(verbose.err.find(line), std::string::npos) << line;
    EXPECT_NE(logFile.find(line), std::string::npos) << line << ": the log file keeps every line";
  }
}

TEST(CommandLine, WhatIsNotARegularFileIsRefusedAtOnceWithExitCode2) {
  // Opening a FIFO normally waits until something opens its other end, so a program that just
  // opened the path would hang until `timeout` ends it with 124, not 2. mkfifo fails on a name
  // that exists, hence the removal first.
  const auto fifo = Scratch() / "fifo";
  std::filesystem::remove(fifo);
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string folder = Scratch().string();
  const std::pair<std::string, std::string> cases[] = {
      {"--config " + fifo.string(), "is not a regular file"}, {"--config " + folder, "is a folder"},
      {"--log " + fifo.string(), "is not a regular file"},    {"--log " + folder, "is a folder"},
      {"--log /dev/full", "is not a regular file"},           {"--record " + folder, "is a folder"},
  };
  for (auto& [args, reason] : cases) {
    SCOPED_TRACE(args);
    Outcome o = RunNumbrook("--headless --frames 1 " + args);
    EXPECT_EQ(o.exitCode, 2);
    EXPECT_EQ(Lines(o.err), 1) << o.err;
    EXPECT_NE(o.err.find(reason), std::string::npos) << o.err;
  }
  Outcome replay = RunNumbrook("--headless --replay " + folder);
  EXPECT_EQ(replay.exitCode, 2);
  EXPECT_EQ(Lines(replay.err), 1) << replay.err;
  EXPECT_NE(replay.err.find("is a folder"), std::string::npos) << replay.err;
  // A FIFO in place of the settings file: defaults, and the FIFO stays as it was.
  Outcome o = RunNumbrook("--headless --frames 3 --prefs " + fifo.string());
  EXPECT_EQ(o.exitCode, 0) << o.err;
  EXPECT_EQ(std::filesystem::status(fifo).type(), std::filesystem::file_type::fifo);
  std::filesystem::remove(fifo);
}

TEST(CommandLine, WritesThatFailEndInOneStderrLineAndAFailingExitCode) {
  const std::string prefs = "--headless --prefs " + (Scratch() / "settings").string();
  const auto log = Scratch() / "full.log";
  // 4096 bytes are above the limit whether the shell counts its 2 blocks as 512 or 1024 bytes
  // each, 2048 at most.
  std::ofstream(log) << std::string(4096, '.');
  // A file size limit below what the log already holds makes every further write to it fail (and raise
  // SIGXFSZ, which must not end the program).
  const std::string smallFiles = "ulimit -f 2; ";
  struct Case {
    Launch launch;
    std::string says;
  };
  // /dev/full can be opened but fails writes with no space left, so it acts as a full disk, for a
  // screenshot and for the answers alike.
  const Case cases[] = {
      {{prefs + " --frames 2 --screenshot /dev/full"}, "could not write the screenshot /dev/full"},
      {{prefs + " --frames 2 --screenshot " + (Scratch() / "none" / "shot.png").string()},
       "could not write the screenshot"},
      {{prefs + " --frames 2 --log " + log.string(), "", "", NUMBROOK_BINARY, smallFiles},
       "could not write the log file " + log.string()},
      {{prefs + " --automation", "step 2\nlog\nstep\n", "/dev/full"}, "could not write the automation answers"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.launch.args);
    Outcome o = RunNumbrook(c.launch);
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_EQ(OwnLines(o.err), 1) << o.err;
    EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
  }
  // The failed screenshot must not have made the missing folder.
  EXPECT_FALSE(std::filesystem::exists(Scratch() / "none"));
  std::filesystem::remove(log);
}

TEST(CommandLine, AutomationAnswersAreValidUtf8AndACutOffLastLineIsNotRun) {
  const auto shot = Scratch() / "cut.png";
  // 0xFF never occurs in UTF-8, and 0xC3 needs a continuation byte, which '(' is not; each becomes
  // one U+FFFD and the '(' stays. Three commands go in, but two answers come back.
  Outcome o = RunNumbrook({"--headless --automation --prefs " + (Scratch() / "settings").string(),
                           "text \xff\xc3(\nscreenshot /dev/full\nscreenshot " + shot.string()});
  EXPECT_EQ(o.exitCode, 0);
  EXPECT_EQ(o.out,
            "{\"ok\":false,\"error\":\"no object \xEF\xBF\xBD\xEF\xBF\xBD(\"}\n"
            "{\"ok\":false,\"error\":\"could not write /dev/full: No space left on device\"}\n");
  EXPECT_FALSE(std::filesystem::exists(shot)) << "the last line had no line end";
}

// The answers stay one JSON line each: no picture among them, however the path names the standard output.
TEST(CommandLine, AScreenshotNeverGoesToTheAnswerStream) {
  const auto answers = Scratch() / "answers";
  // Standard output is the file `answers` here, so its own path and both device names lead to the
  // same file; the program must recognise the file itself and not only its special names.
  Outcome o = RunNumbrook(
      {"--headless --automation --prefs " + (Scratch() / "settings").string(),
       "screenshot /proc/self/fd/1\nscreenshot /dev/stdout\nscreenshot " + answers.string() + "\nstep\nquit\n",
       answers.string()});
  const std::string out = Slurp(answers);
  std::filesystem::remove(answers);
  EXPECT_EQ(o.exitCode, 0);
  // The step after the refusals shows that the stream still works: one frame is 1/60 s,
  // 0.0166666667.
  EXPECT_EQ(out,
            "{\"ok\":false,\"error\":\"/proc/self/fd/1 is the standard output, which carries the answers\"}\n"
            "{\"ok\":false,\"error\":\"/dev/stdout is the standard output, which carries the answers\"}\n"
            "{\"ok\":false,\"error\":\"" +
                answers.string() +
                " is the standard output, which carries the answers\"}\n"
                "{\"ok\":true,\"frame\":1,\"time\":0.0166666667}\n"
                "{\"ok\":true}\n");
}

TEST(CommandLine, AnInstalledCopyWithoutItsAssetsSaysWhereItLookedAndTakesAssetsDir) {
  const auto bin = Scratch() / "bin";
  std::filesystem::create_directories(bin);
  // The copy stands in bin, so it looks for share/numbrook/assets beside that folder, which does
  // not exist here.
  std::filesystem::copy_file(NUMBROOK_BINARY, bin / "numbrook", std::filesystem::copy_options::overwrite_existing);
  const std::string binary = (bin / "numbrook").string();
  const std::string args = "--headless --frames 2 --prefs " + (Scratch() / "settings").string();
  Outcome lost = RunNumbrook({args, "", "", binary});
  EXPECT_EQ(lost.exitCode, 1);
  EXPECT_EQ(Lines(lost.err), 1) << lost.err;
  EXPECT_NE(lost.err.find((Scratch() / "share" / "numbrook" / "assets").string()), std::string::npos) << lost.err;
  EXPECT_NE(lost.err.find("--assets DIR"), std::string::npos) << lost.err;
  EXPECT_EQ(lost.err.find(NUMBROOK_TEST_ASSETS), std::string::npos) << "the build machine's sources are not used";
  // The same copy starts once it is told where the assets are, so only the search had failed. A
  // missing folder given by the option counts as a bad argument, hence 2 below and not 1.
  Outcome given = RunNumbrook({args + " --assets " + NUMBROOK_TEST_ASSETS, "", "", binary});
  EXPECT_EQ(given.exitCode, 0) << given.err;
  Outcome wrong = RunNumbrook({args + " --assets " + (Scratch() / "nothing").string(), "", "", binary});
  EXPECT_EQ(wrong.exitCode, 2);
  EXPECT_EQ(Lines(wrong.err), 1) << wrong.err;
  std::filesystem::remove_all(bin);
}

}  // namespace
