/*
 * Builds the whole app in the test world and looks at what its ads, leaderboard and web panel put
 * on the screen. Tests reach the services through their InstanceHolder slots or static functions,
 * act on them, run frames, and then look up objects by path to check visibility, text and
 * position. Closing is done as a player would, by tapping a button or pressing Escape. What is
 * shown follows a request only after a Step, and signing in or getting an ad ready needs many
 * frames, hence the waits of 60.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "app/GameTable.h"
#include "app/layout/AppLayout.h"
#include "engine/ui/Text.h"
#include "library/InstanceHolder.h"
#include "platform/games/GamesService.h"
#include "platform/games/ScoreStore.h"
#include "services/AdMobManager.h"
#include "services/AdsController.h"
#include "services/GameSocial.h"
#include "services/InAppWebview.h"
#include "shared/GameSharedInfo.h"
#include "support/EngineFixture.h"

namespace {

// The real program's objects on the headless backend: what the stand-ins show, and how a player closes it.
class PlatformLayoutTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    app::layout::BuildApp(world(), {});
    // The service exists only once BuildApp has run, and its path is moved into the test's own
    // folder before the first Step, so no frame runs with another database.
    gamelib::InstanceHolder<platform::GamesService>::Instance()->databasePath = (dir / "scores.db").string();
    Step(60);
  }
  // Writes a screenshot where NUMBROOK_SCREENSHOTS points, for a person to look at.
  void Shot(const std::string& name) {
    // Without the variable this does nothing, so the tests do not depend on it.
    if (const char* folder = std::getenv("NUMBROOK_SCREENSHOTS")) {
      EXPECT_TRUE(eng->Screenshot(std::string(folder) + "/" + name + ".png"));
    }
  }
  // The slot is dereferenced without a check, so this is valid only after BuildApp has created the
  // controller.
  concent::AdsController& Policy() { return *gamelib::InstanceHolder<concent::AdsController>::Instance(); }
};

TEST_F(PlatformLayoutTest, BannersShowAsStripsAtTheTopAndBottom) {
  // Relies on the 60 frames of SetUp being enough for the ads to initialize.
  ASSERT_TRUE(Policy().IsInitialized());
  EXPECT_TRUE(Shown("AdBannerTop")) << "the title asks for both on its first visit";
  Policy().HideHeaderBanner();
  Step();
  EXPECT_FALSE(Shown("AdBannerTop"));
  Policy().ShowHeaderBanner();
  Policy().ShowFotterBanner();
  Step();
  ASSERT_TRUE(Shown("AdBannerTop"));
  ASSERT_TRUE(Shown("AdBannerBottom"));
  // The top strip is the 320x50 banner at three times its size, 960x150, centred on the 1080 wide
  // screen: (1080 - 960) / 2 = 60. The bottom one takes the full width and starts at 1920 - 150 =
  // 1770.
  EXPECT_EQ(world().Find("AdBannerTop")->WorldRect(), (engine::RectF{60, 0, 960, 150}));
  EXPECT_EQ(world().Find("AdBannerBottom")->WorldRect(), (engine::RectF{0, 1770, 1080, 150}));
  EXPECT_EQ(world().Find("AdBannerTop/Label")->GetComponent<engine::Text>()->text,
            std::string("Test ad · Banner 320x50\n") + AdMobManager::TEST_BANNER_ADUNIT_ID);
  Shot("banners");
  Policy().HideHeaderBanner();
  Step();
  EXPECT_FALSE(Shown("AdBannerTop"));
}

TEST_F(PlatformLayoutTest, TheFullScreenAdCoversTheScreenUntilItsCloseButton) {
  auto& ads = *gamelib::InstanceHolder<AdMobManager>::Instance();
  // The result of this call is not checked. The test only needs an ad to be ready 60 frames later,
  // when the second call must return SUCCESS.
  ads.ShowInterstitial({}, {});
  Step(60);
  int closed = 0;
  ASSERT_EQ(ads.ShowInterstitial({}, [&] { ++closed; }), eAdMobAdResult::SUCCESS);
  Step();
  ASSERT_TRUE(Shown("AdFullScreen"));
  Shot("interstitial");
  Tap(*world().Find("TouchBlockFilter"));  // taps elsewhere only reach the ad
  Step();
  EXPECT_TRUE(Shown("AdFullScreen"));
  Tap(*world().Find("AdFullScreen/AdClose"));
  Step();
  EXPECT_FALSE(Shown("AdFullScreen"));
  // The callback runs once for one closing, even though the ad was tapped elsewhere before.
  EXPECT_EQ(closed, 1);
}

TEST_F(PlatformLayoutTest, TheLeaderboardShowsOneTitledBoardAtATimeAndMovesBetweenThem) {
  const std::string database = (dir / "scores.db").string();
  // This id has no game part. The score goes straight into the database file before anyone signs
  // in, so the leaderboard must pick it up from there.
  platform::ScoreStore(database).Add("numbrook_ranking", 39, "2026-01-02 03:04");  // from before boards per game
  game::GameSocial::SetCurrentSocial(gamelib::eSocialType::GOOGLEPLAYGAMES);
  game::GameSocial::Login({});
  Step(60);
  const concent::GameKind& quiz = app::GameTable::Find("quiz")->kind;
  const concent::GameKind& cards = app::GameTable::Find("cards")->kind;
  game::GameSocial::SendScore(quiz, concent::eGameModeSelect::MIN_1, concent::eGameDifficulty::EASY, 17);
  game::GameSocial::SendScore(quiz, concent::eGameModeSelect::MIN_1, concent::eGameDifficulty::EASY, 23);
  // The cards score is sent last, which decides the board that opens first.
  game::GameSocial::SendScore(cards, concent::eGameModeSelect::MIN_1, concent::eGameDifficulty::EASY, 49900);
  game::GameSocial::ShowLB();
  Step();
  ASSERT_TRUE(Shown("Leaderboard"));
  EXPECT_EQ(TextOf("Leaderboard/Board"), "Cards  \u00b7  16P  \u00b7  1MIN") << "the board of the last score";
  std::string list = TextOf("Leaderboard/Scores");
  // A row is the rank, the score right-aligned in ten columns, three spaces and the time: five
  // blanks before 49900, eight before 23.
  EXPECT_EQ(list.find(" 1.     49900   "), 0u) << list;
  // Each row ends in a line break, so one break means one row.
  EXPECT_EQ(std::count(list.begin(), list.end(), '\n'), 1) << list;
  EXPECT_FALSE(Shown("Leaderboard/NoScores"));
  Shot("leaderboard");

  Tap(Find("Leaderboard/LeaderboardPrevious"));
  Step();
  EXPECT_EQ(TextOf("Leaderboard/Board"), "Quiz");
  list = TextOf("Leaderboard/Scores");
  // 23 was sent after 17 but stands first: the rows are ordered from the best score down.
  EXPECT_EQ(list.find(" 1.        23   "), 0u) << list;
  EXPECT_NE(list.find("\n 2.        17   "), std::string::npos) << list;
  EXPECT_EQ(list.find("49900"), std::string::npos) << "no other game's scores";
  // The language changes while the leaderboard is open, and the title must follow in the next
  // frame. It is set back to English below because the later titles are compared in English.
  gamelib::InstanceHolder<concent::GameSharedInfo>::Instance()->SetLang(concent::Language::Japanese);
  Step();
  EXPECT_EQ(TextOf("Leaderboard/Board"), "計算");
  gamelib::InstanceHolder<concent::GameSharedInfo>::Instance()->SetLang(concent::Language::English);
  Tap(Find("Leaderboard/LeaderboardPrevious"));  // round the end: the boards of no game come last
  Step();
  EXPECT_EQ(TextOf("Leaderboard/Board"), "Earlier scores of every game");
  EXPECT_EQ(TextOf("Leaderboard/Scores"), " 1.        39   2026-01-02 03:04\n");
  // Next from the last board comes round to the quiz, the reverse of the Previous tap that led
  // here.
  Tap(Find("Leaderboard/LeaderboardNext"));
  Step();
  EXPECT_EQ(TextOf("Leaderboard/Board"), "Quiz");

  Tap(Find("Leaderboard/LeaderboardClose"));
  Step();
  EXPECT_FALSE(Shown("Leaderboard"));
  game::GameSocial::ShowLB();
  Step();
  ASSERT_TRUE(Shown("Leaderboard"));
  eng->QueueKey({engine::Key::Escape, true});
  Step(2);
  EXPECT_FALSE(Shown("Leaderboard")) << "Escape closes it too";
}

TEST_F(PlatformLayoutTest, ABoardWithoutScoresSaysSoAndOffersNoOtherBoard) {
  game::GameSocial::SetCurrentSocial(gamelib::eSocialType::GOOGLEPLAYGAMES);
  // Nobody has signed in yet. The request signs in first, which is why 60 frames pass before the
  // leaderboard is expected.
  game::GameSocial::ShowLB();
  Step(60);
  ASSERT_TRUE(Shown("Leaderboard"));
  EXPECT_EQ(TextOf("Leaderboard/Board"), "Quiz") << "the game picked at start";
  EXPECT_TRUE(Shown("Leaderboard/NoScores"));
  EXPECT_FALSE(Shown("Leaderboard/BusyNote"));
  EXPECT_FALSE(Shown("Leaderboard/LeaderboardNext"));
}

TEST_F(PlatformLayoutTest, TheWebPanelShowsThePrivacyPage) {
  // No address is set here, so the one shown comes from how the app itself was put together.
  auto* web = world().Find("InAppWebview")->GetComponent<InAppWebview>();
  web->onOpen(nullptr);
  Step();
  EXPECT_TRUE(Shown("InAppWebview/WebViewObject/WebPanel"));
  EXPECT_EQ(world().Find("WebPanel/Address")->GetComponent<engine::Text>()->text,
            "https://numbrook.example.org/privacy.html");
  Shot("webview");
}

}  // namespace
