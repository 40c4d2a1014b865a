/*
 * Checks the settings store against real files: what values and strings become on disk, what
 * happens to damaged, unreadable or linked files, and how saves running side by side get on. A
 * store reads its file when it is made, keeps changes in memory and writes them on Save, so a test
 * makes a second store on the same path, or reads the bytes itself, to see what reached the disk.
 * The first fixture keeps the file in a subfolder; the second puts it straight into the test's
 * folder, where the tests set up pipes, links, locks and leftovers around it.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/settings/SettingsStore.h"
#include "support/EngineFixture.h"

namespace {

using engine::SettingsStore;

// Reads in binary, so carriage returns and NULs come through unchanged. A file that cannot be
// opened gives an empty string.
std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class SettingsStoreTest : public testing_support::EngineFixture {
 protected:
  // The subfolder is not made here: tests that write the file by hand create it first, and the
  // others leave that to Save.
  std::string path() { return (dir / "store" / "settings").string(); }
};

TEST_F(SettingsStoreTest, RoundTripsEveryTypeAndReadsAWrongTypeAsTheDefault) {
  {
    // The block ends this store before the next one opens, so the values below can come from the
    // disk alone.
    SettingsStore store(path());
    store.SetInt("KEY_SAVE_LANG", 22);
    store.SetFloat("KEY_INTERS_INTERVAL", 123.25f);
    store.SetBool("KEY_BGM_ON", false);
    ASSERT_TRUE(store.Save());
  }
  SettingsStore again(path());
  EXPECT_EQ(again.GetInt("KEY_SAVE_LANG", -1), 22);
  EXPECT_FLOAT_EQ(again.GetFloat("KEY_INTERS_INTERVAL", 0), 123.25f);
  EXPECT_FALSE(again.GetBool("KEY_BGM_ON", true));
  EXPECT_TRUE(again.GetBool("KEY_SE_ON", true)) << "absent key";
  // A value of another type is not converted: the stored false does not become 0, the default 7
  // comes back.
  EXPECT_EQ(again.GetInt("KEY_BGM_ON", 7), 7) << "stored as bool, read as int";
  EXPECT_FALSE(std::filesystem::exists(path() + ".tmp")) << "the temporary file is renamed over the old one";
}

TEST_F(SettingsStoreTest, AnUnreadableFileIsMovedAsideAndDefaultsApply) {
  std::filesystem::create_directories(dir / "store");
  // Each text breaks the format in its own way: a word for a number, a line without a type, a bool
  // that is neither true nor false, then strings that are unquoted, unclosed, closed too early,
  // hold an unknown escape, hold a hex escape of one digit, or have their last quote escaped.
  for (const char* junk : {"KEY_SAVE_LANG int twenty-two\n", "garbage\x01\x02", "KEY_BGM_ON bool maybe\n",
                           "NAME string Ann\n", "NAME string \"Ann\n", "NAME string \"A\"nn\"\n",
                           "NAME string \"A\\qnn\"\n", "NAME string \"cut \\x4\"\n", "NAME string \"end\\\"\n"}) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // store opens the file.
    std::ofstream(path(), std::ios::trunc) << junk;
    logLines.clear();
    SettingsStore store(path());
    EXPECT_EQ(store.GetInt("KEY_SAVE_LANG", -1), -1) << junk;
    EXPECT_TRUE(store.All().empty());
    EXPECT_FALSE(std::filesystem::exists(path()));
    // The path is the same in each round, so a later damaged file replaces the one moved aside
    // before it.
    EXPECT_EQ(Read(path() + ".corrupt"), junk);
    ASSERT_FALSE(logLines.empty());
    EXPECT_EQ(logLines.back().level, engine::LogLevel::Warning);
  }
}

TEST_F(SettingsStoreTest, AnyStringReadsBackExactlyAndKeepsToItsLine) {
  using namespace std::string_literals;
  // The text with a NUL needs the s suffix; as a plain literal it would end at the NUL and test
  // nothing after it.
  const std::string strings[] = {"",
                                 "Ann",
                                 "  spaces at both ends  ",
                                 "quote \" and \\ backslash, \\n as typed",
                                 "line\nbreak\rreturn\ttab",
                                 "nul \0 del \x7f bell \x07"s,
                                 "日本語の名前",
                                 "key = value # not a comment",
                                 "invalid \xff\xfe bytes"};
  {
    SettingsStore store(path());
    for (size_t i = 0; i < std::size(strings); ++i) store.SetString("S" + std::to_string(i), strings[i]);
    ASSERT_TRUE(store.Save());
  }
  const std::string text = Read(path());
  EXPECT_NE(text.find("S6 string \"日本語の名前\"\n"), std::string::npos) << "written as it is, readable";
  EXPECT_NE(text.find("S4 string \"line\\nbreak\\rreturn\\ttab\"\n"), std::string::npos);
  // Nine strings and the header line make ten line ends, so the break inside S4 was written as an
  // escape.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), std::ssize(strings) + 1) << "one line a key";
  SettingsStore again(path());
  for (size_t i = 0; i < std::size(strings); ++i)
    EXPECT_EQ(again.GetString("S" + std::to_string(i), "absent"), strings[i]) << i;
  EXPECT_EQ(again.GetString("S9", "absent"), "absent");
  EXPECT_EQ(again.GetInt("S1", 5), 5) << "a string read as an int is the default";
}

TEST_F(SettingsStoreTest, AFileOfEarlierVersionsReadsTheSameAndKeepsItsLinesWhenAStringIsAdded) {
  // The keys stand in sorted order, the order in which Save writes them. That is why the unchanged
  // file can come back byte for byte, and why the new KEY_PLAYER_NAME lands between the other two
  // below.
  const std::string old =
      "# numbrook settings\nKEY_BGM_ON bool false\nKEY_INTERS_INTERVAL float 12.5\nKEY_SAVE_LANG int 22\n";
  std::filesystem::create_directories(dir / "store");
  std::ofstream(path()) << old;
  SettingsStore store(path());
  EXPECT_FALSE(store.GetBool("KEY_BGM_ON", true));
  EXPECT_FLOAT_EQ(store.GetFloat("KEY_INTERS_INTERVAL", 0), 12.5f);
  EXPECT_EQ(store.GetInt("KEY_SAVE_LANG", 0), 22);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(Read(path()), old) << "an unchanged store writes the file as it was";
  store.SetString("KEY_PLAYER_NAME", "Ann");
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(Read(path()),
            "# numbrook settings\nKEY_BGM_ON bool false\nKEY_INTERS_INTERVAL float 12.5\n"
            "KEY_PLAYER_NAME string \"Ann\"\nKEY_SAVE_LANG int 22\n");
}

TEST_F(SettingsStoreTest, SavingOverAnOldFileKeepsItWholeAndRefusesBadKeys) {
  SettingsStore store(path());
  store.SetInt("A", 1);
  ASSERT_TRUE(store.Save());
  store.SetInt("B", 2);
  // A line is a key, a type and a value parted by spaces, so a key with a space could not be read
  // back. It is dropped, and the save still succeeds with A and B.
  store.SetInt("bad key", 3);
  ASSERT_TRUE(store.Save());
  SettingsStore again(path());
  EXPECT_EQ(again.All().size(), 2u);
  EXPECT_EQ(again.GetInt("B", 0), 2);
}

namespace fs = std::filesystem;

class SettingsFileFaultTest : public testing_support::EngineFixture {
 protected:
  std::string path() { return (dir / "settings").string(); }
  // Searches the whole log and not just its last line, so other messages around the warning do not
  // matter.
  bool Warned(const std::string& part) {
    return std::any_of(logLines.begin(), logLines.end(), [&](auto& l) {
      return l.level == engine::LogLevel::Warning && l.text.find(part) != std::string::npos;
    });
  }
};

TEST_F(SettingsFileFaultTest, AFileThatIsThereButCannotBeReadIsLeftAloneAndNeverSavedOver) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> make;
    fs::file_type kind;
  };
  // Opening a pipe for reading blocks while nobody writes to it, so a store that opened it like a
  // plain file would hang here. The last field is the file type that must still be found after the
  // refused save.
  const Case cases[] = {
      {"fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, fs::file_type::fifo},
      {"folder", [](const std::string& p) { fs::create_directories(p + "/inside"); }, fs::file_type::directory},
      {"no permission",
       [](const std::string& p) {
         std::ofstream(p) << "KEY_BGM_ON bool false\n";
         fs::permissions(p, fs::perms::none);
       },
       fs::file_type::regular},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (std::string(c.name) == "no permission" && ::geteuid() == 0) continue;  // root reads it anyway
    // Clears what the case before left, a folder with contents included, so the next one can be
    // made at the same path.
    fs::remove_all(path());
    c.make(path());
    logLines.clear();
    SettingsStore store(path());
    EXPECT_TRUE(store.All().empty());
    EXPECT_TRUE(Warned("leaving the file as it is"));
    // The change makes a save worth doing, and Save must still refuse: the store could not read
    // what is there, so writing would destroy it.
    store.SetBool("KEY_BGM_ON", true);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(fs::symlink_status(path()).type(), c.kind);
    EXPECT_FALSE(fs::exists(path() + ".corrupt"));
  }
}

TEST_F(SettingsFileFaultTest, ADamagedFileThatCannotBeMovedAsideIsSaidSoAndKept) {
  std::ofstream(path()) << "garbage\n";
  fs::create_directories(path() + ".corrupt/full");  // a rename onto a folder that is not empty fails
  SettingsStore store(path());
  EXPECT_TRUE(Warned("could not be moved to " + path() + ".corrupt"));
  // The two warnings exclude each other: the store must not claim a move that failed.
  EXPECT_FALSE(Warned("moved it to"));
  store.SetInt("A", 1);
  // The damaged text exists nowhere else, so a save that went ahead would lose it.
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(Read(path()), "garbage\n");
}

TEST_F(SettingsFileFaultTest, SavingThroughALinkWritesItsTargetAndCrlfLinesRead) {
  fs::create_directories(dir / "real");
  std::ofstream(dir / "real" / "settings", std::ios::binary) << "# numbrook settings\r\nKEY_SE_ON bool false\r\n";
  // A relative target is resolved from the folder of the link, not from the working directory.
  fs::create_symlink("real/settings", path());
  SettingsStore store(path());
  EXPECT_FALSE(store.GetBool("KEY_SE_ON", true));
  EXPECT_FALSE(fs::exists(dir / "real" / "settings.corrupt"));
  store.SetInt("KEY_SAVE_LANG", 22);
  ASSERT_TRUE(store.Save());
  // Renaming the new file onto the link itself would put a plain file in its place and leave the
  // target old.
  EXPECT_TRUE(fs::is_symlink(path()));
  // The carriage returns are accepted on reading and not written back.
  EXPECT_EQ(Read((dir / "real" / "settings").string()),
            "# numbrook settings\nKEY_SAVE_LANG int 22\nKEY_SE_ON bool false\n");
}

// What a save killed between making its temporary file and renaming it leaves: gone at the next start,
// unless a save holds the folder's lock at that moment, when they may be its own.
TEST_F(SettingsFileFaultTest, TemporaryFilesOfKilledSavesAreRemovedAtStartUnlessASaveIsRunning) {
  // The names to remove are ".settings-" and exactly six letters or digits. The others each miss
  // that: too short, with an ending, with an underscore, without the leading dot.
  const std::vector<std::string> leftovers = {".settings-a1B2c3", ".settings-XXXXXX", ".settings-000000"};
  const std::vector<std::string> others = {".settings-abc", ".settings-abcdef.bak", ".settings-ab_def",
                                           "settings-abcdef"};
  for (const auto& name : leftovers) std::ofstream(dir / name) << "# numbrook settings\nKEY_BGM_ON bool";
  for (const auto& name : others) std::ofstream(dir / name) << "not ours";
  // "folder" and "linked" have six letters too, so these names fit the pattern and only their file
  // type can spare them.
  fs::create_directory(dir / ".settings-folder");
  fs::create_symlink(dir / "settings-abcdef", dir / ".settings-linked");

  int folder = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(folder, 0);
  // A flock belongs to the open file, not to the process, so it holds off the store below even
  // though both are in this program. Closing the descriptor releases it.
  ASSERT_EQ(::flock(folder, LOCK_EX), 0);
  { SettingsStore whileSaving(path()); }
  for (const auto& name : leftovers) EXPECT_TRUE(fs::exists(dir / name)) << name << " may be a running save's";
  ::close(folder);

  // With the lock free, making a store is enough to remove the leftovers; no save is needed.
  SettingsStore store(path());
  for (const auto& name : leftovers) EXPECT_FALSE(fs::exists(dir / name)) << name;
  for (const auto& name : others) EXPECT_TRUE(fs::exists(dir / name)) << name;
  EXPECT_TRUE(fs::is_directory(dir / ".settings-folder"));
  EXPECT_TRUE(fs::is_symlink(dir / ".settings-linked"));
  store.SetBool("KEY_BGM_ON", false);
  EXPECT_TRUE(store.Save());
}

// Two stores on one file stand for two copies of the program: every read sees one whole file, and neither
// copy's keys are lost to the other's saves.
TEST_F(SettingsFileFaultTest, ConcurrentSavesEachInstallAWholeFileAndKeepTheOtherCopysKeys) {
  constexpr int kSaves = 150;
  std::atomic<bool> done{false};
  std::atomic<int> torn{0}, reads{0};
  // Runs beside both writers and counts the reads that lack the header line or the final line end.
  // An empty read already fails the header test, so back() is not called on an empty string.
  std::thread reader([&] {
    while (!done) {
      if (!fs::exists(path())) continue;  // once there, the file is only ever replaced whole
      std::string text = Read(path());
      ++reads;
      if (text.rfind("# numbrook settings\n", 0) != 0 || text.back() != '\n') ++torn;
    }
  });
  auto writer = [&](const std::string& key) {
    // Each writer has its own store, whose memory need not hold the other's latest value. Save
    // therefore has to take the other key from the file, or it would put back an old value or drop
    // the key.
    SettingsStore store(path());
    for (int i = 0; i < kSaves; ++i) {
      store.SetInt(key, i);
      EXPECT_TRUE(store.Save());
    }
  };
  std::thread a(writer, "A"), b(writer, "B");
  a.join();
  b.join();
  // Set after both writers are joined, so reads go on through all the saves; without it the reader
  // would loop forever and its join would hang.
  done = true;
  reader.join();
  EXPECT_EQ(torn, 0) << "of " << reads << " reads";
  SettingsStore after(path());
  // The loops count from 0, so the last value saved under each key is 149.
  EXPECT_EQ(after.GetInt("A", -1), kSaves - 1);
  EXPECT_EQ(after.GetInt("B", -1), kSaves - 1);
  int files = 0;
  for ([[maybe_unused]] auto& entry : fs::directory_iterator(dir)) ++files;
  // Counts all entries in the folder, so a lock file left there would fail this as well.
  EXPECT_EQ(files, 1) << "no temporary file is left behind";
}

}  // namespace
