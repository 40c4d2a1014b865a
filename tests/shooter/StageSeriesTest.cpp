/*
 * Checks how stage files become an ordered series and how far a player has got in it, without
 * starting the game. Stage names are parsed into a stage and a phase number, and a series is built
 * from a folder, a list of script names or a single file. Progress then combines play-history rows
 * with that series to find the furthest stage. The helpers turn numbers into text such as "1-2",
 * so a failed comparison is readable. The folder tests use real files in a scratch directory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/games/ModeStats.h"
#include "shooter/StageNumber.h"
#include "shooter/StageProgress.h"
#include "shooter/StageSeries.h"
#include "support/ScratchDir.h"

namespace {

using stg01::StageNumber;
using stg01::StageProgress;
using stg01::StageSeries;

std::vector<std::string> Names(const std::vector<StageNumber>& numbers) {
  std::vector<std::string> names;
  for (StageNumber n : numbers) names.push_back(n.Name());
  return names;
}

// Keeps the order the series holds and drops the file paths, so a comparison covers both which
// stages are there and how they are sorted.
std::vector<std::string> Names(const StageSeries& series) {
  std::vector<StageNumber> numbers;
  for (const StageSeries::Stage& s : series.Stages()) numbers.push_back(s.number);
  return Names(numbers);
}

// The stream is a temporary, so the file is written and closed before the next statement scans the
// folder.
void Write(const std::filesystem::path& path) { std::ofstream(path) << "function main() end\n"; }

// A script name is "stg" and exactly four digits, two for the stage and two for the phase:
// "stg1203" is stage 12, phase 3. A stage's name is two unpadded numbers with a hyphen between
// them.
TEST(StageNumberTest, ReadsNamesAndScriptNamesAndRefusesTheRest) {
  const struct {
    std::string text;
    bool script;  // a script name, else a stage's name
    // Empty when the text must be refused rather than read in part, as with "1-2x".
    std::optional<StageNumber> number;
  } cases[] = {
      {"stg0102", true, StageNumber{1, 2}},
      {"stg1203", true, StageNumber{12, 3}},
      {"stg0000", true, StageNumber{0, 0}},
      {"stg012", true, std::nullopt},
      {"stg01020", true, std::nullopt},
      {"stg01a2", true, std::nullopt},
      {"STG0102", true, std::nullopt},
      {"stg-102", true, std::nullopt},
      {"1-2", false, StageNumber{1, 2}},
      {"12-30", false, StageNumber{12, 30}},
      {"1-", false, std::nullopt},
      {"-1-2", false, std::nullopt},
      {"1-2x", false, std::nullopt},
      {"1_2", false, std::nullopt},
      {"99999999999-1", false, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.script ? StageNumber::FromScriptName(c.text) : StageNumber::FromName(c.text), c.number);
  }
  // Writing goes the other way: 2 and 1 stay unpadded in the name, and each takes two digits in
  // the script name.
  EXPECT_EQ((StageNumber{2, 1}).Name(), "2-1");
  EXPECT_EQ((StageNumber{2, 1}).ScriptName(), "stg0201");
}

TEST(StageSeriesTest, AFolderPlaysItsStageFilesInOrderOfStageThenPhaseAndANewFileIsANewStage) {
  testing_support::ScratchDir dir("series");
  for (const char* name : {"stg0201.lua", "stg0102.lua", "stg0101.lua", "stg1001.lua"}) Write(dir.path() / name);
  // Neither of these is a stage file.
  for (const char* name : {"stg0301.txt", "stg031.lua", "notes.lua", "stg0401.lua.bak"}) Write(dir.path() / name);
  // A folder that bears a stage file's name must not count, so 5-1 is missing from the list below.
  std::filesystem::create_directory(dir.path() / "stg0501.lua");
  const StageSeries series = StageSeries::FromFolder(dir.path().string());
  // Sorting compares numbers, not text: as text, "10-1" would come before "2-1".
  EXPECT_EQ(Names(series), (std::vector<std::string>{"1-1", "1-2", "2-1", "10-1"}));
  EXPECT_EQ(series.First().file, (dir.path() / "stg0101.lua").string());

  Write(dir.path() / "stg0202.lua");
  // The folder is scanned again to see the new file, and 2-2 lands between 2-1 and 10-1 instead of
  // at the end.
  EXPECT_EQ(Names(StageSeries::FromFolder(dir.path().string())),
            (std::vector<std::string>{"1-1", "1-2", "2-1", "2-2", "10-1"}));
}

TEST(StageSeriesTest, TheScriptFolderGivesItsStagesAndWithoutAnyOnlyTheFirst) {
  // The scripts are given out of order and with a folder prefix; neither may matter, and
  // "Script/common" is passed over because it has no stage number.
  const StageSeries shipped =
      StageSeries::FromScripts({"Script/stg0201", "Script/stg0101", "Script/common", "Script/stg0102"});
  EXPECT_EQ(Names(shipped), (std::vector<std::string>{"1-1", "1-2", "2-1"}));
  EXPECT_TRUE(shipped.First().file.empty());  // played from the script folder
  // With no stage script at all the series still holds 1-1, so First() has a stage to return.
  EXPECT_EQ(Names(StageSeries::FromScripts({"Script/common"})), std::vector<std::string>{"1-1"});
  EXPECT_EQ(Names(StageSeries::FromFile("/x/stg0201.lua")), std::vector<std::string>{"2-1"});
  // A single file whose name carries no number is played as 1-1.
  EXPECT_EQ(Names(StageSeries::FromFile("/x/trial.lua")), std::vector<std::string>{"1-1"});
}

TEST(StageSeriesTest, NextAndTheStagesUpToTheFurthest) {
  const StageSeries series = StageSeries::FromScripts({"stg0101", "stg0102", "stg0201"});
  // Stops the test here if there is no next stage, since the following lines dereference the
  // result.
  ASSERT_NE(series.After({1, 1}), nullptr);
  EXPECT_EQ(series.After({1, 1})->number, (StageNumber{1, 2}));
  EXPECT_EQ(series.After({1, 2})->number, (StageNumber{2, 1}));
  EXPECT_EQ(series.After({1, 5})->number, (StageNumber{2, 1}));  // a stage no longer in the series
  EXPECT_EQ(series.After({2, 1}), nullptr);
  // 0-0 stands for nothing reached yet; the first stage is still offered, so the list is not
  // empty.
  EXPECT_EQ(Names(series.UpTo({0, 0})), std::vector<std::string>{"1-1"});
  EXPECT_EQ(Names(series.UpTo({1, 2})), (std::vector<std::string>{"1-1", "1-2"}));
  // A furthest stage beyond the end gives the whole series.
  EXPECT_EQ(Names(series.UpTo({9, 9})), (std::vector<std::string>{"1-1", "1-2", "2-1"}));
}

TEST(StageSeriesTest, APathThatCannotBePlayedIsSaidInOneLine) {
  testing_support::ScratchDir dir("series");
  const std::filesystem::path empty = dir.path() / "empty", other = dir.path() / "other", good = dir.path() / "good";
  for (const auto& folder : {empty, other, good}) std::filesystem::create_directory(folder);
  Write(other / "stage1.lua");
  Write(good / "stg0101.lua");
  const struct {
    std::filesystem::path path;
    std::string says;  // empty: playable
  } cases[] = {
      {empty, "holds no stage scripts (stgNNPP.lua)"},
      {other, "holds no stage scripts (stgNNPP.lua)"},
      {dir.path() / "missing.lua", "cannot read the stage script"},
      {good, ""},
      {good / "stg0101.lua", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // The result is the message itself, and an empty one means the path can be played.
    const std::string problem = StageSeries::PathProblem(c.path.string());
    if (c.says.empty()) {
      EXPECT_EQ(problem, "");
    } else {
      EXPECT_NE(problem.find(c.says), std::string::npos) << problem;
      // The message must name the path as well as the reason.
      EXPECT_NE(problem.find(c.path.string()), std::string::npos) << problem;
      EXPECT_EQ(problem.find('\n'), std::string::npos);
    }
  }
}

TEST(StageProgressTest, TheFurthestIsTheLastPlayedOrTheOneAfterTheLastCleared) {
  const StageSeries series = StageSeries::FromScripts({"stg0101", "stg0102", "stg0201"});
  platform::ModeStats shooter, quiz;
  shooter.game = "shooter";
  quiz.game = "quiz";
  quiz.stages = {{"2-1", 1, 1, std::nullopt}};  // another game's rows do not count
  // A row holds the stage's name, its plays, its clears and an optional time. Three plays of 1-1
  // without a clear leave the furthest at 1-1, while one clear moves it to 1-2. Row order does not
  // matter, and a row with an unknown name or no plays is ignored.
  const struct {
    std::vector<platform::ModeStats::Stage> rows;
    StageNumber furthest;
  } cases[] = {
      {{}, {0, 0}},
      {{{"1-1", 3, 0, std::nullopt}}, {1, 1}},
      {{{"1-1", 3, 1, 40.0}}, {1, 2}},
      {{{"1-1", 1, 1, 40.0}, {"1-2", 2, 0, std::nullopt}}, {1, 2}},
      {{{"1-2", 2, 1, 50.0}, {"1-1", 1, 1, 40.0}}, {2, 1}},
      {{{"2-1", 1, 1, 40.0}}, {2, 1}},  // the last cleared: nothing after it
      {{{"bogus", 1, 1, 40.0}, {"1-1", 0, 0, std::nullopt}}, {0, 0}},
  };
  for (const auto& c : cases) {
    shooter.stages = c.rows;
    StageProgress progress;
    // The quiz comes first in the list, so the rows must be found by the game's name and not by
    // position; counting its 2-1 would spoil the lower results.
    progress.Heard({quiz, shooter}, "shooter", series);
    EXPECT_EQ(progress.Furthest(), c.furthest) << c.rows.size() << " rows, furthest " << c.furthest.Name();
  }
  StageProgress progress;
  progress.Played({1, 1}, true, series);  // this run's stages count before the history has them
  // An empty history must not take back what this run has already reached.
  progress.Heard({}, "shooter", series);
  EXPECT_EQ(progress.Furthest(), (StageNumber{1, 2}));
}

}  // namespace
