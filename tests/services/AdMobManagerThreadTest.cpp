#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "services/AdsFixture.h"

namespace {

// The stand-in delivers its events from its own thread while the frame thread keeps stepping and calling
// the manager, with no waiting between them: run under ThreadSanitizer this checks the manager's locks.
class AdMobManagerThreadTest : public testing_support::AdsFixture {};

TEST_F(AdMobManagerThreadTest, FailuresFromTheServiceThreadTurnIntoRetriesOnTheFrameThread) {
  ads->deliverEachFrame = false;
  ads->failLoads = true;
  CreateBanners();
  manager->CreateInterstitial();
  manager->CreateRewardAds();
  const std::string bannerFailed =
      "OnAdFailedToLoad_Banner mes:No fill: the deployment configuration makes ad loads fail";
  auto done = [&] {
    return LoggedCount(bannerFailed) >= 6 && LoggedCount("OnAdFailedToLoad_Interstitial") >= 3 &&
           LoggedCount("OnAdFailedToLoad_Reward") >= 3;
  };
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  int closed = 0;
  while (!done() && std::chrono::steady_clock::now() < deadline) {
    Step();
    manager->ShowBanner("0");
    manager->HideBanner("1");
    if (eng->time().frameCount % 97 == 0) manager->ShowInterstitial({}, [&] { ++closed; });
    std::this_thread::sleep_for(std::chrono::microseconds(20));
  }
  EXPECT_TRUE(done()) << "three rounds of failures and retries of every ad";
  EXPECT_GT(closed, 0) << "show requests that cannot be honoured still close";
}

}  // namespace
