/*
 * Sends three awkward texts through the log and compares what reaches stderr, the log file and a
 * listener. The two sinks must hold identical lines with the control characters escaped, while the
 * listener must get the raw text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string Slurp(const std::filesystem::path& path) {
  // Binary mode, so the bytes are compared as they were written, with no translation of line ends.
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every entry is one line on stderr and in the log file, whatever its text holds; listeners get the text
// as it was written.
TEST(Log, EachEntryIsOneLineInTheSinks) {
  Log::Reset();
  const auto file = std::filesystem::path(::testing::TempDir()) / "one-line-entries.log";
  std::filesystem::remove(file);
  // An empty result means the file could be opened.
  ASSERT_EQ(Log::SetFile(file.string()), "");
  std::vector<std::string> heard;
  Log::AddListener([&](LogLevel, const std::string& text) { heard.push_back(text); });

  const std::string report = "the score database is damaged (*** in database main ***\nPage 3: never used\r\n)";
  // The zero byte is added as a single character because a string built from a literal would end
  // at it. In the expected line the tab alone stays as it is; the other control characters become
  // \x codes.
  const std::string printed = std::string("a") + '\0' + "b\x1b[2Jc\td\x7f";
  ::testing::internal::CaptureStderr();
  Log::Warning(report);
  Log::Error(printed);
  // Imitates the level prefix both at the start and after a line break. The escaped break keeps
  // the second half from passing as an entry.
  Log::Warning("[error] looks like an entry\n[info] and so does this");
  const std::string onStderr = ::testing::internal::GetCapturedStderr();
  Log::Reset();

  const std::string expected =
      "[warning] the score database is damaged (*** in database main ***\\nPage 3: never used\\r\\n)\n"
      "[error] a\\x00b\\x1b[2Jc\td\\x7f\n"
      "[warning] [error] looks like an entry\\n[info] and so does this\n";
  EXPECT_EQ(onStderr, expected);
  EXPECT_EQ(Slurp(file), expected);
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[0], report);
  EXPECT_EQ(heard[1], printed);
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace engine
