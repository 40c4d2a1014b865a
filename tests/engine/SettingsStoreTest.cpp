#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/settings/SettingsStore.h"
#include "support/EngineFixture.h"

namespace {

using engine::SettingsStore;

class SettingsStoreTest : public testing_support::EngineFixture {
 protected:
  std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string path() { return (dir / "store" / "settings").string(); }
};

TEST_F(SettingsStoreTest, RoundTripsEveryTypeAndReadsAWrongTypeAsTheDefault) {
  {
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
  EXPECT_EQ(again.GetInt("KEY_BGM_ON", 7), 7) << "stored as bool, read as int";
  EXPECT_FALSE(std::filesystem::exists(path() + ".tmp")) << "the temporary file is renamed over the old one";
}

TEST_F(SettingsStoreTest, AnUnreadableFileIsMovedAsideAndDefaultsApply) {
  std::filesystem::create_directories(dir / "store");
  for (const char* junk : {"KEY_SAVE_LANG int twenty-two\n", "garbage\x01\x02", "KEY_BGM_ON bool maybe\n"}) {
    std::ofstream(path(), std::ios::trunc) << junk;
    logLines.clear();
    SettingsStore store(path());
    EXPECT_EQ(store.GetInt("KEY_SAVE_LANG", -1), -1) << junk;
    EXPECT_TRUE(store.All().empty());
    EXPECT_FALSE(std::filesystem::exists(path()));
    EXPECT_EQ(Read(path() + ".corrupt"), junk);
    ASSERT_FALSE(logLines.empty());
    EXPECT_EQ(logLines.back().level, engine::LogLevel::Warning);
  }
}

TEST_F(SettingsStoreTest, SavingOverAnOldFileKeepsItWholeAndRefusesBadKeys) {
  SettingsStore store(path());
  store.SetInt("A", 1);
  ASSERT_TRUE(store.Save());
  store.SetInt("B", 2);
  store.SetInt("bad key", 3);
  ASSERT_TRUE(store.Save());
  SettingsStore again(path());
  EXPECT_EQ(again.All().size(), 2u);
  EXPECT_EQ(again.GetInt("B", 0), 2);
}

}  // namespace
