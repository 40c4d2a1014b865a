/*
 * Drives the ad manager against an ads service that delivers its results while frames are stepped,
 * and judges it by banner status, log lines and the ad being presented. Time is counted in frames,
 * 60 to the second, so the retry waits of 3 and 15 seconds pass without sleeping. A load settles
 * about half a second after it starts, which is why one second of steps follows most requests.
 * Setting `failLoads` or cutting the network turns loads into failures, and the tests then follow
 * the retry.
 */
#include <gtest/gtest.h>

#include "services/AdsFixture.h"

namespace {

using platform::AdPosition;
using platform::AdSize;

class AdMobManagerTest : public testing_support::AdsFixture {
 protected:
  // Loads the interstitial (the first show request only starts it) and shows it.
  eAdMobAdResult LoadAndShowInterstitial(std::function<void()> opened, std::function<void()> closed) {
    // This request is refused and closes at once, so it gets empty callbacks to keep it out of the
    // caller's counts.
    manager->ShowInterstitial({}, {});
    StepSeconds(1);
    return manager->ShowInterstitial(std::move(opened), std::move(closed));
  }
};

TEST_F(AdMobManagerTest, UnitIdsFollowTestModeAndFallBackToTestIdsWhenEmpty) {
  struct Case {
    bool testMode;
    std::string configured;
    std::string expected;
    bool warned;
  };
  // An empty id falls back to the test id, and test mode uses the test id even where a real one is
  // configured. Both cases log the warning.
  for (const Case& c : {Case{false, "real-banner-0", "real-banner-0", false},
                        Case{false, "", AdMobManager::TEST_BANNER_ADUNIT_ID, true},
                        Case{true, "real-banner-0", AdMobManager::TEST_BANNER_ADUNIT_ID, true}}) {
    SCOPED_TRACE(c.configured + (c.testMode ? " in test mode" : ""));
    MakeEngine();
    // A warning logged in an earlier case would otherwise satisfy or break the check of the next
    // one.
    logLines.clear();
    BuildAds(c.testMode);
    // Has to follow BuildAds, which fills the list with its own two ids, and come before
    // CreateBanner, which picks the id by index.
    manager->Android_Banners = {c.configured};
    manager->CreateBanner(0, "0", AdSize::Banner, AdPosition::Top);
    EXPECT_EQ(Entry("0").Instance->AdUnitId(), c.expected);
    EXPECT_EQ(Logged("Admob AdUnitId_Banner is Test ID."), c.warned);
  }
}

TEST_F(AdMobManagerTest, TestModeUsesTestIdsForTheFullScreenAdsToo) {
  MakeEngine();
  BuildAds(true);
  EXPECT_EQ(LoadAndShowInterstitial({}, {}), eAdMobAdResult::SUCCESS);
  EXPECT_EQ(ads->Presented()->unitId, AdMobManager::TEST_INTERSTITIAL_ADUNIT_ID);
  EXPECT_TRUE(Logged("Admob AdUnitId_Interstitial is Test ID."));
  // Closed before the rewarded ad is requested, so that Presented() below refers to that ad and
  // not to the interstitial.
  ads->CloseFullScreen();
  manager->CreateRewardAds();
  StepSeconds(1);
  EXPECT_EQ(manager->ShowRewardAds({}, {}, {}), eAdMobAdResult::SUCCESS);
  EXPECT_EQ(ads->Presented()->unitId, AdMobManager::kTestRewardAdUnitId);
  EXPECT_TRUE(Logged("Admob AdUnitId_Reward use test ID."));
}

TEST_F(AdMobManagerTest, ABannerIndexOutsideTheListIsAnErrorAndUsesTheTestId) {
  // The fixture configures two ids, so 0 and 1 are the valid indexes.
  manager->CreateBanner(5, "far", AdSize::Banner, AdPosition::Top);
  EXPECT_TRUE(Logged("AdUnitId_Banner() array out of range. index = 5"));
  EXPECT_EQ(Entry("far").Instance->AdUnitId(), AdMobManager::TEST_BANNER_ADUNIT_ID);
}

TEST_F(AdMobManagerTest, BannersLoadHiddenAndShowOnlyWhenAsked) {
  CreateBanners();
  EXPECT_EQ(Entry("0").Status, eAdMobAdStatus::LOADING);
  StepSeconds(1);
  EXPECT_EQ(Entry("0").Status, eAdMobAdStatus::LOADED);
  EXPECT_EQ(LoggedCount("OnAdLoaded_Banner"), 2);
  EXPECT_FALSE(ads->VisibleBanner(AdPosition::Top));
  manager->ShowBanner("never-created");
  manager->HideBanner("never-created");
  EXPECT_FALSE(ads->VisibleBanner(AdPosition::Top));
  manager->ShowBanner("0");
  ASSERT_TRUE(ads->VisibleBanner(AdPosition::Top));
  EXPECT_EQ(ads->VisibleBanner(AdPosition::Top)->unitId, "real-banner-0");
  EXPECT_FALSE(ads->VisibleBanner(AdPosition::Bottom));
  manager->HideBanner("0");
  EXPECT_FALSE(ads->VisibleBanner(AdPosition::Top));
}

TEST_F(AdMobManagerTest, ASecondBannerUnderATakenIdentifierIsRefused) {
  CreateBanners();
  // Index 1 would bring "real-banner-1", so the id checked below shows that the first banner is
  // still the one registered.
  manager->CreateBanner(1, "0", AdSize::SmartBanner, AdPosition::Bottom);
  EXPECT_TRUE(Logged("CreateBanner() the identifier is taken already: 0"));
  EXPECT_EQ(Entry("0").Instance->AdUnitId(), "real-banner-0");
}

TEST_F(AdMobManagerTest, AFailedBannerIsRetriedAfterFifteenSecondsAndHiddenAgain) {
  ads->failLoads = true;
  CreateBanners();
  manager->ShowBanner("0");
  StepSeconds(1);
  EXPECT_EQ(Entry("0").Status, eAdMobAdStatus::LOAD_FAILED);
  EXPECT_TRUE(Logged("OnAdFailedToLoad_Banner mes:No fill: the deployment configuration makes ad loads fail"));
  ads->failLoads = false;
  // The load failed about half a second in, so the retry is due near 15.5 s. At 15 s the banner is
  // still failed, at 16 s the new load is under way and at 17 s it is done.
  StepSeconds(14);
  EXPECT_EQ(Entry("0").Status, eAdMobAdStatus::LOAD_FAILED) << "not before 15 s";
  StepSeconds(1);
  EXPECT_EQ(Entry("0").Status, eAdMobAdStatus::LOADING);
  EXPECT_FALSE(Entry("0").Instance->IsVisible()) << "a reload hides the banner until the next ShowBanner";
  StepSeconds(1);
  EXPECT_EQ(Entry("0").Status, eAdMobAdStatus::LOADED);
}

TEST_F(AdMobManagerTest, WhileTheNetworkIsDownTheRetryWaitsAnotherFifteenSeconds) {
  eng->services().SetNetworkReachable(false);
  CreateBanners();
  StepSeconds(1);
  EXPECT_EQ(Entry("0").Status, eAdMobAdStatus::LOAD_FAILED);
  EXPECT_TRUE(Logged("OnAdFailedToLoad_Banner mes:Network Error: the network is unreachable"));
  StepSeconds(20);  // first wait ends at about 15.5 s with the network still down
  eng->services().SetNetworkReachable(true);
  // The network returned at 21 s and this leads up to 30 s, just short of the end of the second
  // wait. A retry set off by the network itself would have changed the status by now.
  StepSeconds(9);
  EXPECT_EQ(Entry("0").Status, eAdMobAdStatus::LOAD_FAILED) << "not when the network comes back";
  StepSeconds(2);  // the second wait ends at about 30.5 s
  EXPECT_NE(Entry("0").Status, eAdMobAdStatus::LOAD_FAILED);
}

TEST_F(AdMobManagerTest, TwoBannersFailingTogetherLeaveTheQueueOnConsecutiveFrames) {
  ads->failLoads = true;
  CreateBanners();
  StepSeconds(1);
  ASSERT_EQ(Entry("0").Status, eAdMobAdStatus::LOAD_FAILED);
  ASSERT_EQ(Entry("1").Status, eAdMobAdStatus::LOAD_FAILED);
  std::map<std::string, long> reloadedAt;
  // LOADING lasts only about half a second, so the status is sampled after each frame. The limit
  // of 20 * 60 = 1200 frames is 20 s, enough for the 15 s wait, and ends the loop if a retry never
  // comes.
  for (int frame = 0; frame < 20 * 60 && reloadedAt.size() < 2; ++frame) {
    Step();
    for (std::string id : {"0", "1"})
      if (!reloadedAt.count(id) && Entry(id).Status == eAdMobAdStatus::LOADING) reloadedAt[id] = eng->time().frameCount;
  }
  ASSERT_EQ(reloadedAt.size(), 2u);
  // Banner "0" was created first and is retried first; a difference of 1 means that one frame
  // takes one entry from the queue.
  EXPECT_EQ(reloadedAt["1"] - reloadedAt["0"], 1);
}

TEST_F(AdMobManagerTest, FailedFullScreenLoadsAreRetriedAfterTheirOwnWaits) {
  ads->failLoads = true;
  manager->CreateRewardAds();
  manager->CreateInterstitial();
  // Stops at the frame where both failures are in the log, so the waits below are measured from
  // there and can be checked to a fraction of a second.
  StepUntil([&] { return Logged("OnAdFailedToLoad_Reward") && Logged("OnAdFailedToLoad_Interstitial"); });
  StepSeconds(2.9);
  EXPECT_EQ(LoggedCount("CreateRewardAds"), 1);
  StepSeconds(0.2);
  EXPECT_EQ(LoggedCount("CreateRewardAds"), 2) << "the rewarded video is retried after 3 s";
  // Brings the time since the failures to 15.3 s: the interstitial's retry has started at 15 s but
  // fails only at about 15.5 s. The next 0.3 s lead to 15.6 s, past that second failure.
  StepSeconds(15.3 - 3.1);  // a retried load fails half a second after it starts
  EXPECT_EQ(LoggedCount("OnAdFailedToLoad_Interstitial"), 1);
  StepSeconds(0.3);
  EXPECT_EQ(LoggedCount("OnAdFailedToLoad_Interstitial"), 2) << "the interstitial is retried after 15 s";
}

TEST_F(AdMobManagerTest, TheFirstInterstitialRequestFailsAndStartsTheLoad) {
  int opened = 0, closed = 0;
  auto result = manager->ShowInterstitial([&] { ++opened; }, [&] { ++closed; });
  EXPECT_EQ(result, eAdMobAdResult::FAILED);
  EXPECT_EQ(closed, 1) << "the closed callback runs at once";
  EXPECT_EQ(opened, 0);
  EXPECT_TRUE(Logged("OnAdClosed_Interstitial"));
  StepSeconds(1);
  EXPECT_EQ(manager->ShowInterstitial([&] { ++opened; }, [&] { ++closed; }), eAdMobAdResult::SUCCESS);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(closed, 1) << "not before the ad closes";
  ASSERT_TRUE(ads->Presented());
  EXPECT_EQ(ads->Presented()->title, "Interstitial ad");
}

TEST_F(AdMobManagerTest, AClosedCallbackRunsOncePerRequestAndTheNextAdLoads) {
  int closed = 0;
  ASSERT_EQ(LoadAndShowInterstitial({}, [&] { ++closed; }), eAdMobAdResult::SUCCESS);
  // Copied while the ad is still up, because Presented() is empty after the close.
  auto close = ads->Presented()->close;
  ads->CloseFullScreen();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(ads->Presented());
  close();  // a second close from the service without a new request
  EXPECT_EQ(closed, 1);
  StepSeconds(1);
  EXPECT_EQ(manager->ShowInterstitial({}, {}), eAdMobAdResult::SUCCESS) << "the next one loaded after the close";
}

TEST_F(AdMobManagerTest, TheRewardedVideoGrantsItsRewardAndReloads) {
  int opened = 0, closed = 0;
  platform::Reward granted;
  EXPECT_EQ(manager->ShowRewardAds([&] { ++opened; }, [&] { ++closed; }, [&](auto& r) { granted = r; }),
            eAdMobAdResult::FAILED);
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(Logged("CreateRewardAds")) << "a failed show starts a load";
  StepSeconds(1);
  EXPECT_TRUE(manager->IsRewardAdsPrepared());
  EXPECT_EQ(manager->ShowRewardAds([&] { ++opened; }, [&] { ++closed; }, [&](auto& r) { granted = r; }),
            eAdMobAdResult::SUCCESS);
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(Logged("OnAdStarted_Reward"));
  ads->LeaveApplication();
  EXPECT_TRUE(Logged("OnAdLeavingApplication_Reward"));
  ads->CloseFullScreen();
  // One close came from the refused request and one from the ad itself.
  EXPECT_EQ(closed, 2);
  EXPECT_EQ(granted.Type, "coins");
  EXPECT_EQ(granted.Amount, 10);
  EXPECT_TRUE(Logged("OnAdRewarded_Reward() reward type = coins reward amount = 10"));
  EXPECT_EQ(LoggedCount("CreateRewardAds"), 2) << "closing starts the next load";
}

TEST_F(AdMobManagerTest, LogLinesGoThroughTheLogAction) {
  std::vector<std::string> seen;
  manager->SetLogAction([&](const std::string& text) { seen.push_back(text); });
  manager->CreateRewardAds();
  StepSeconds(1);
  // Comparing the whole list also fixes the order and rules out further lines.
  EXPECT_EQ(seen, (std::vector<std::string>{"CreateRewardAds", "OnAdLoaded_Reward"}));
  EXPECT_FALSE(Logged("OnAdLoaded_Reward"));
}

}  // namespace
