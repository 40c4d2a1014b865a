/*
 * Checks the addresses that the share, store and privacy functions build, and which of them reach
 * the platform services as opened pages. Link builders return a string that can be compared
 * directly, while the Share and Open functions are checked through the list of opened addresses.
 * Two helpers cut a value out of a query and undo its encoding, so most checks compare readable
 * text. Hosts have built-in defaults, which a DeploymentConfig in the world replaces.
 */
#include <gtest/gtest.h>

#include "services/DeploymentConfig.h"
#include "services/GameLibUtil.h"
#include "services/SnsUtil.h"
#include "support/EngineFixture.h"

namespace {

using gamelib::GameLibUtil;
using gamelib::SnsUtil;

// Undoes percent-encoding, as the sites do.
std::string Decode(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    // A percent sign needs two more characters after it, else it is copied as it is. In "a%20b"
    // the digits "20" read in base 16 give 32, a space; i += 2 and the loop's own step then move
    // past them to "b".
    if (s[i] == '%' && i + 2 < s.size()) {
      out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

// The value of a query key, still encoded.
std::string Query(const std::string& link, const std::string& key) {
  // The separator is part of the search, so a key is not found at the end of a longer one: "uri"
  // does not match inside "redirect_uri".
  size_t at = link.find((link.find('?' + key + '=') != std::string::npos ? "?" : "&") + key + "=");
  if (at == std::string::npos) return "<missing>";
  at += key.size() + 2;
  // For the last key find returns npos, which leaves a huge count that substr cuts at the end of
  // the string.
  return link.substr(at, link.find('&', at) - at);
}

class LinksTest : public testing_support::EngineFixture {
 protected:
  std::vector<std::string> Opened() { return eng->services().TakeOpenedUrls(); }
};

TEST_F(LinksTest, TwitterTweetsTheMessageTagsAndUrlOnSeparateLines) {
  std::string link = SnsUtil::TwitterLink("a", "u", std::vector<std::string>{"x", "y"});
  EXPECT_EQ(link.rfind("http://twitter.com/intent/tweet?text=", 0), 0u);
  EXPECT_EQ(Decode(Query(link, "text")), "a\n#x #y\nu");
  // An empty tag list and no list at all must give the same link; the line for the tags stays,
  // only empty, as the next check shows.
  EXPECT_EQ(SnsUtil::TwitterLink("a", "u", std::vector<std::string>{}), SnsUtil::TwitterLink("a", "u", std::nullopt));
  EXPECT_EQ(Decode(Query(SnsUtil::TwitterLink("a", "u", std::nullopt), "text")), "a\n\nu");
  SnsUtil::ShareTwitter(eng->services(), "正解 12 問", "ignored.png");
  auto opened = Opened();
  ASSERT_EQ(opened.size(), 1u);
  // Sharing passes no tags and no address, so both line breaks remain after the message.
  EXPECT_EQ(Decode(Query(opened[0], "text")), "正解 12 問\n\n");
  EXPECT_EQ(opened[0].find(' '), std::string::npos);
}

TEST_F(LinksTest, FacebookOpensTheShareDialogWithItsKeysInOrder) {
  SnsUtil::ShareFacebook(eng->services(), "I got 12 right!", "ignored.png");
  auto opened = Opened();
  ASSERT_EQ(opened.size(), 1u);
  // Empty values keep their keys in the link. The redirect address is itself encoded, so its colon
  // and slashes do not mix with those of the link.
  EXPECT_EQ(opened[0],
            "https://www.facebook.com/dialog/share?app_id=&href=&hashtag=&quote=I%20got%2012%20right%21"
            "&redirect_uri=https%3A%2F%2Fwww.facebook.com%2F");
}

TEST_F(LinksTest, FacebookDropsSpacesButKeepsEscapedOnes) {
  // The app id goes in unencoded and loses its space, "12 34" becoming "1234". The spaces in the
  // other values are already %20 by then and survive.
  std::string link = SnsUtil::FacebookLink("12 34", "#数 字", "a b", std::string("https://x.example/a b"));
  EXPECT_EQ(Query(link, "app_id"), "1234");
  EXPECT_EQ(Decode(Query(link, "hashtag")), "#数 字");
  EXPECT_EQ(Decode(Query(link, "quote")), "a b");
  EXPECT_EQ(Decode(Query(link, "href")), "https://x.example/a b");
  EXPECT_EQ(Query(SnsUtil::FacebookLink("", "", "m", std::nullopt), "href"), "");
}

TEST_F(LinksTest, LineSharesOnlyAMessage) {
  SnsUtil::ShareLine(eng->services(), "", "ignored.png");
  // An image path alone is not enough for Line, and Instagram opens nothing even with a message.
  SnsUtil::ShareInstagram(eng->services(), "hello", "ignored.png");
  EXPECT_TRUE(Opened().empty());
  SnsUtil::ShareLine(eng->services(), "12 問 正解", "");
  auto opened = Opened();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].rfind("line://msg/text/", 0), 0u);
  EXPECT_EQ(Decode(opened[0].substr(16)), "12 問 正解");
}

TEST_F(LinksTest, StoreReviewAndPrivacyPages) {
  EXPECT_EQ(GameLibUtil::GetStoreURL("ja"), "https://play.google.com/store/apps/details?id=com.ostrane.numbrook");
  EXPECT_EQ(GameLibUtil::GetStoreURL("en"), GameLibUtil::GetStoreURL(""));
  GameLibUtil::OpenReviewPage(eng->services(), "ja");
  GameLibUtil::OpenPrivacyPolicyPage(eng->services(), 22);
  EXPECT_EQ(Opened(),
            (std::vector<std::string>{GameLibUtil::GetStoreURL(""), "https://numbrook.example.org/privacy.html"}));
}

TEST_F(LinksTest, HostsAndThePrivacyAddressComeFromTheDeployment) {
  auto& config = world().CreateObject("Config").AddComponent<gamelib::DeploymentConfig>();
  config.twitterHost = "x.com";
  config.facebookHost = "m.facebook.com";
  config.storeHost = "store.example.org";
  config.privacyPolicyUrl = "https://maker.example.org/policy";
  // The new hosts apply as soon as the fields are set, with no Load or Step between, so the links
  // are built from the current configuration at the time of the call.
  EXPECT_EQ(SnsUtil::TwitterLink("a", "", std::nullopt).rfind("http://x.com/intent/tweet?text=", 0), 0u);
  EXPECT_EQ(Decode(Query(SnsUtil::FacebookLink("", "", "", ""), "redirect_uri")), "https://m.facebook.com/");
  EXPECT_EQ(GameLibUtil::GetStoreURL(""), "https://store.example.org/store/apps/details?id=com.ostrane.numbrook");
  GameLibUtil::OpenPrivacyPolicyPage(eng->services(), 10);
  EXPECT_EQ(Opened(), std::vector<std::string>{"https://maker.example.org/policy"});
}

}  // namespace
