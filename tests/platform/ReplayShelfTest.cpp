#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string>

#include "platform/games/ReplayShelf.h"
#include "support/ScratchDir.h"

namespace {

using platform::ReplayShelf;

TEST(ReplayShelfTest, EveryGameAndModeHasAFileNameOfItsOwnThatNamesNoOtherFolder) {
  EXPECT_EQ(ReplayShelf::FileName("quiz", "NORMAL"), "quiz.NORMAL.replay");
  EXPECT_EQ(ReplayShelf::FileName("quiz", "PRACTICE:ops=+-,max=20"), "quiz.PRACTICE%3Aops%3D%2B-%2Cmax%3D20.replay");
  // Pairs that a plain join would mix up, and modes that would climb out of the folder.
  const std::pair<const char*, const char*> names[] = {
      {"cards", "EASY.MIN_1"}, {"cards.EASY", "MIN_1"}, {"quiz", "../../x"}, {"quiz", "a/b"},
      {"quiz", "%2F"},         {"quiz", "/"},           {"quiz", ""},        {"", "quiz"},
      {"quiz", "\xe7\xb7\xb4"}};
  std::set<std::string> seen;
  for (const auto& [game, mode] : names) {
    const std::string name = ReplayShelf::FileName(game, mode);
    EXPECT_TRUE(seen.insert(name).second) << name << " is taken twice";
    EXPECT_EQ(name.find('/'), std::string::npos) << name;
    EXPECT_EQ(std::filesystem::path(name).filename().string(), name);
    EXPECT_NE(name.substr(0, 1), ".") << "never a hidden file or a dot folder: " << name;
  }
}

TEST(ReplayShelfTest, AKeptReplayIsReplacedWholeAndClearedWithTheOthers) {
  testing_support::ScratchDir dir("shelf");
  const ReplayShelf shelf(ReplayShelf::FolderBeside((dir.path() / "numbrook" / "scores.db").string()));
  EXPECT_EQ(shelf.Folder(), (dir.path() / "numbrook" / "replays").string());
  EXPECT_EQ(shelf.Load("quiz", "NORMAL").error, ENOENT);

  ASSERT_TRUE(shelf.Keep("quiz", "NORMAL", std::string(5000, 'a')));
  ASSERT_TRUE(shelf.Keep("quiz", "NORMAL", "best"));
  ASSERT_TRUE(shelf.Keep("cards", "EASY.MIN_1", "other"));
  EXPECT_EQ(shelf.Load("quiz", "NORMAL").text, "best");
  EXPECT_EQ(shelf.Load("cards", "EASY.MIN_1").text, "other");
  // Nothing but the kept files is left: the temporary ones were renamed over them.
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(shelf.Folder())) files.insert(entry.path().filename());
  EXPECT_EQ(files, (std::set<std::string>{"quiz.NORMAL.replay", "cards.EASY%2EMIN_1.replay"}));

  std::filesystem::create_directories(dir.path() / "numbrook" / "replays" / "keep.replay.d");
  EXPECT_EQ(shelf.Clear(), 2);
  EXPECT_EQ(shelf.Load("quiz", "NORMAL").error, ENOENT);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "numbrook" / "replays" / "keep.replay.d")) << "only our files go";
}

TEST(ReplayShelfTest, AReplayThatCannotTakeItsPlaceSaysWhyAndLeavesNoTemporaryFile) {
  testing_support::ScratchDir dir("shelf");
  const ReplayShelf shelf((dir.path() / "replays").string());
  // A folder in the file's place, which no rename replaces (root's neither).
  std::filesystem::create_directories(dir.path() / "replays" / "quiz.NORMAL.replay" / "inside");
  const auto kept = shelf.Keep("quiz", "NORMAL", "new");
  EXPECT_FALSE(kept);
  EXPECT_NE(kept.problem.find("quiz.NORMAL.replay"), std::string::npos) << kept.problem;
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(shelf.Folder())) ++files;
  EXPECT_EQ(files, 1u) << "the temporary file is gone";
}

}  // namespace
