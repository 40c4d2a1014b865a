#pragma once

#include "platform/ads/MobileAds.h"
#include "services/AdMobManager.h"
#include "support/EngineFixture.h"

namespace testing_support {

// The ads stand-in and the ad manager on a headless engine, with real unit ids configured.
class AdsFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    BuildAds();
  }

  void BuildAds(bool testMode = false) {
    engine::GameObject& o = world().CreateObject("Ads");
    ads = &o.AddComponent<platform::MobileAds>();
    manager = &o.AddComponent<AdMobManager>();
    manager->AdsTestMode = testMode;
    manager->Android_Banners = {"real-banner-0", "real-banner-1"};
    manager->Android_Interstitial = "real-interstitial";
    manager->Android_Reward = "real-reward";
    Step();
  }

  // Steps until `seconds` of frame time have passed.
  void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }
  // Steps frame by frame until the condition holds (at most a minute of frames).
  void StepUntil(const std::function<bool()>& condition) {
    for (int i = 0; i < 3600 && !condition(); ++i) Step();
    ASSERT_TRUE(condition());
  }
  const AdMobManager::BannerEntry& Entry(const std::string& id) const { return *manager->Banner(id); }
  void CreateBanners() {
    manager->CreateBanner(0, "0", platform::AdSize::Banner, platform::AdPosition::Top);
    manager->CreateBanner(1, "1", platform::AdSize::SmartBanner, platform::AdPosition::Bottom);
  }

  platform::MobileAds* ads = nullptr;
  AdMobManager* manager = nullptr;
};

}  // namespace testing_support
