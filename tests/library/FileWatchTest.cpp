#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "library/FileWatch.h"
#include "support/ScratchDir.h"

namespace {

using gamelib::FileWatch;
using Change = FileWatch::eChange;
namespace fs = std::filesystem;

// A file watched with looks a second apart, on a clock the test moves.
class FileWatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Write("function main() end\n");
    watch.Accept(now);
  }
  void Write(const std::string& text, const fs::path& to = {}) { std::ofstream(to.empty() ? path : to) << text; }
  // The next look, one second on.
  Change Look() { return watch.Poll(now += 1); }

  testing_support::ScratchDir scratch{"watch"};
  fs::path path = scratch.path() / "stage.lua";
  double now = 0;
  FileWatch watch{path.string(), 1};
};

TEST_F(FileWatchTest, AChangeCountsOnceTheNextLookFindsItUnchanged) {
  EXPECT_EQ(Look(), Change::NONE);
  Write("function main() STG.Wait(10) end\n");
  EXPECT_EQ(watch.Poll(now + 0.5), Change::NONE);  // no look before the interval is up
  EXPECT_EQ(Look(), Change::NONE);                 // seen
  EXPECT_EQ(Look(), Change::CHANGED);              // and still so
  EXPECT_EQ(Look(), Change::NONE);
  // An editor still writing: every look finds it different, and none counts until it rests.
  for (const char* part : {"f", "function ma", "function main() end"}) {
    Write(part);
    EXPECT_EQ(Look(), Change::NONE) << part;
  }
  EXPECT_EQ(Look(), Change::CHANGED);
}

TEST_F(FileWatchTest, ReplacedByRenameOrTouchedKeepingSizeAndTimeIsAChange) {
  const fs::file_time_type time = fs::last_write_time(path);
  const fs::path saved = scratch.path() / "stage.lua~";
  Write("function main() end\n", saved);  // the same bytes, as an editor's save by rename writes them
  fs::last_write_time(saved, time);
  fs::rename(saved, path);
  EXPECT_EQ(Look(), Change::NONE);
  EXPECT_EQ(Look(), Change::CHANGED);
  fs::last_write_time(path, time + std::chrono::seconds(1));
  EXPECT_EQ(Look(), Change::NONE);
  EXPECT_EQ(Look(), Change::CHANGED);
}

TEST_F(FileWatchTest, AFileGoneIsToldOnceAndItsReturnIsAChange) {
  fs::remove(path);
  EXPECT_EQ(Look(), Change::NONE);
  EXPECT_EQ(Look(), Change::GONE);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Look(), Change::NONE);
  Write("function main() end\n");
  EXPECT_EQ(Look(), Change::NONE);
  EXPECT_EQ(Look(), Change::CHANGED);
  // Gone at one look only, as between an editor's delete and its write: no GONE, only the change.
  fs::remove(path);
  EXPECT_EQ(Look(), Change::NONE);
  Write("function main() STG.Wait(1) end\n");
  EXPECT_EQ(Look(), Change::NONE);
  EXPECT_EQ(Look(), Change::CHANGED);
}

TEST_F(FileWatchTest, AcceptTakesTheFileAsItIsNow) {
  Write("function main() STG.Wait(10) end\n");
  EXPECT_EQ(Look(), Change::NONE);
  watch.Accept(now);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Look(), Change::NONE);
}

}  // namespace
