/*
 * Loads small configuration files written into the fixture's folder and checks which fields of a
 * DeploymentConfig component they change. Accepted lines overwrite a field. A refused line or an
 * unreadable file leaves the field as it was, so finding a default afterwards shows that nothing
 * was applied. The fixture's captured log is the second half of the evidence, since refusals are
 * reported there with their reason.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <utility>

#include "services/DeploymentConfig.h"
#include "support/EngineFixture.h"

namespace {

using gamelib::DeploymentConfig;

class DeploymentConfigTest : public testing_support::EngineFixture {
 protected:
  std::string Write(const std::string& text) {
    std::string path = (dir / "deploy.conf").string();
    // The stream is a temporary, destroyed at the end of this statement. That flushes and closes
    // the file, so a Load that follows sees the whole text.
    std::ofstream(path) << text;
    return path;
  }
  DeploymentConfig& Make() { return world().CreateObject("Config").AddComponent<DeploymentConfig>(); }
};

TEST_F(DeploymentConfigTest, ReadsEveryKey) {
  auto& c = Make();
  // Blanks around the equals sign and the commas are trimmed, and text from # on is dropped: "b0 ,
  // b1" becomes two ids and "i0   # trailing comment" becomes "i0". Both "on" and "true" count as
  // true.
  c.Load(
      Write("# comment\n"
            "ads.test_mode = false\n"
            "ads.banner_ids = b0 , b1\n"
            "ads.interstitial_id = i0   # trailing comment\n"
            "ads.reward_id = r0\n"
            "ads.fail_loads = on\n"
            "games.leaderboard_id = CgkIboard\n"
            "games.fail_login = true\n"
            "links.privacy_policy = https://maker.example.org/p\n"
            "links.twitter_host = x.com\n"
            "links.facebook_host = m.facebook.com\n"
            "links.store_host = store.example.org\n"));
  EXPECT_FALSE(c.adsTestMode);
  EXPECT_EQ(c.bannerIds, (std::vector<std::string>{"b0", "b1"}));
  EXPECT_EQ(c.interstitialId, "i0");
  EXPECT_EQ(c.rewardId, "r0");
  EXPECT_TRUE(c.adsFailLoads);
  EXPECT_EQ(c.leaderboardId, "CgkIboard");
  EXPECT_TRUE(c.gamesFailLogin);
  EXPECT_EQ(c.privacyPolicyUrl, "https://maker.example.org/p");
  EXPECT_EQ(c.twitterHost, "x.com");
  EXPECT_EQ(c.facebookHost, "m.facebook.com");
  EXPECT_EQ(c.storeHost, "store.example.org");
  // The component in the world is the one the static accessor returns, so code without a reference
  // to it reads the same values.
  EXPECT_EQ(&DeploymentConfig::Current(), &c);
  EXPECT_TRUE(
      std::none_of(logLines.begin(), logLines.end(), [](auto& l) { return l.level != engine::LogLevel::Info; }));
}

TEST_F(DeploymentConfigTest, AnUnreadableFileLeavesTheDefaults) {
  // A FIFO or a folder is refused without being opened, so nothing waits for a writer that never comes.
  ASSERT_EQ(::mkfifo((dir / "fifo.conf").c_str(), 0600), 0);
  std::filesystem::create_directories(dir / "folder.conf");
  // The file starts with a valid setting, so adsTestMode still being true at the end shows that
  // its content was not applied.
  std::ofstream(dir / "huge.conf") << "ads.test_mode = false\n";
  std::filesystem::resize_file(dir / "huge.conf", std::uintmax_t{1} << 30);  // sparse, and not read
  const std::pair<const char*, const char*> cases[] = {{"missing.conf", "No such file or directory"},
                                                       {"fifo.conf", "is not a regular file"},
                                                       {"folder.conf", "is a folder"},
                                                       {"huge.conf", "is 1.0 GiB, over the 8.0 MiB allowed"}};
  // One component takes all four failing loads in turn, so the default checks after the loop cover
  // every case.
  auto& c = Make();
  for (auto [name, reason] : cases) {
    c.Load((dir / name).string());
    EXPECT_TRUE(Logged("cannot read the deployment configuration " + (dir / name).string() + " (" + reason +
                       "); using the defaults"))
        << name;
  }
  EXPECT_TRUE(c.adsTestMode);
  EXPECT_EQ(c.bannerIds.size(), 2u);
  EXPECT_EQ(c.twitterHost, "twitter.com");
}

TEST_F(DeploymentConfigTest, BadLinesAreReportedAndChangeNothing) {
  auto& c = Make();
  // One fault per line: a word that is no boolean, a host with a path and query, an address with a
  // script scheme, a missing equals sign and an unknown key.
  std::string path = Write(
      "ads.test_mode = maybe\n"
      "links.twitter_host = evil.example/x?text=\n"
      "links.privacy_policy = javascript:alert(1)\n"
      "no equals sign\n"
      "ads.unknown = 1\n");
  c.Load(path);
  EXPECT_TRUE(c.adsTestMode);
  EXPECT_EQ(c.twitterHost, "twitter.com");
  EXPECT_EQ(c.privacyPolicyUrl, "https://numbrook.example.org/privacy.html");
  // Line numbers in the messages count from 1, so the host on the second line is reported as :2:.
  EXPECT_TRUE(Logged(path + ":2: ignored the setting \"links.twitter_host = evil.example/x?text=\""));
  // Five bad lines give five warnings, so one bad line does not stop the reading of those after
  // it.
  EXPECT_EQ(
      std::count_if(logLines.begin(), logLines.end(), [](auto& l) { return l.level == engine::LogLevel::Warning; }), 5);
}

TEST_F(DeploymentConfigTest, TheShippedFileHoldsTheDefaults) {
  auto& c = Make();
  c.Load(std::string(NUMBROOK_TEST_ASSETS) + "/config/numbrook.conf");
  DeploymentConfig defaults;
  EXPECT_EQ(c.adsTestMode, defaults.adsTestMode);
  // The same id stands twice, so the list must keep duplicates instead of merging them.
  EXPECT_EQ(c.bannerIds, (std::vector<std::string>{"ca-app-pub-3940256099942544/6300978111",
                                                   "ca-app-pub-3940256099942544/6300978111"}));
  EXPECT_EQ(c.leaderboardId, defaults.leaderboardId);
  EXPECT_EQ(c.privacyPolicyUrl, defaults.privacyPolicyUrl);
  EXPECT_FALSE(Logged("ignored"));
  // Stricter than the first test, which lets Info lines through: here nothing at all may be
  // logged.
  EXPECT_TRUE(logLines.empty());
}

}  // namespace
