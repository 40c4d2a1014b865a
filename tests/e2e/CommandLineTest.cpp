#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct Outcome {
  int exitCode;
  std::string out, err;
};

std::string Slurp(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs the binary with fixed test arguments (no outside input reaches this shell line).
Outcome RunNumbrook(const std::string& args) {
  const auto dir = std::filesystem::temp_directory_path();
  const auto out = dir / ("numbrook-cli-" + std::to_string(::getpid()) + ".out");
  const auto err = dir / ("numbrook-cli-" + std::to_string(::getpid()) + ".err");
  const std::string command = std::string(NUMBROOK_BINARY) + " " + args + " >" + out.string() + " 2>" + err.string();
  const int status = std::system(command.c_str());
  Outcome o{WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(out), Slurp(err)};
  std::filesystem::remove(out);
  std::filesystem::remove(err);
  return o;
}

int Lines(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

TEST(CommandLine, BadArgumentsGiveOneLineOnStderrAndExitCode2) {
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
                         "--game shooter --stage " NUMBROOK_TEST_ASSETS "/Script",
                         "calc",
                         "--headless --frames 1 extra"};
  for (const char* args : cases) {
    SCOPED_TRACE(args);
    Outcome o = RunNumbrook(args);
    EXPECT_EQ(o.exitCode, 2);
    EXPECT_EQ(Lines(o.err), 1) << o.err;
    EXPECT_TRUE(o.out.empty()) << o.out;
  }
}

TEST(CommandLine, CalcPrintsTheValueOrTheEvaluatorsError) {
  Outcome value = RunNumbrook("calc '22 / 7'");
  EXPECT_EQ(value.exitCode, 0);
  EXPECT_EQ(value.out, "3.1428571428571428571428571429\n");
  Outcome error = RunNumbrook("calc '('");
  EXPECT_EQ(error.exitCode, 1);
  EXPECT_EQ(error.err, "正しい式ではありません\n");
  EXPECT_TRUE(error.out.empty());
}

}  // namespace
