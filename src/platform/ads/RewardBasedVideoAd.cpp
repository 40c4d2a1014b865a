/*
 * Drives the one rewarded video owned by the ads service: a load sets the flag and raises its
 * event on the service's thread, and Show hands the service the callbacks for closing and tapping.
 */
#include "platform/ads/RewardBasedVideoAd.h"

#include "library/InstanceHolder.h"
#include "platform/ads/MobileAds.h"

namespace platform {

RewardBasedVideoAd* RewardBasedVideoAd::Instance() {
  auto* ads = gamelib::InstanceHolder<MobileAds>::Instance();
  return ads ? &ads->RewardedVideo() : nullptr;
}

void RewardBasedVideoAd::LoadAd(const AdRequest&, const std::string& adUnitId) {
  auto* ads = MobileAds::Running("a rewarded video load");
  if (!ads) return;
  unitId_ = adUnitId;
  ads->StartLoad([this](const std::string* failure) {
    loaded_ = failure == nullptr;
    if (failure)
      OnAdFailedToLoad.Raise(this, {*failure});
    else
      OnAdLoaded.Raise(this, {});
  });
}

void RewardBasedVideoAd::Show() {
  auto* ads = gamelib::InstanceHolder<MobileAds>::Instance();
  // Clears the flag as it tests it, so each successful load allows one showing.
  if (!ads || !loaded_.exchange(false)) return;
  ads->Present({"Rewarded video", unitId_,
                [this] {
                  // The reward is raised before the close, so a handler of the close event can
                  // already count on it.
                  OnAdRewarded.Raise(this, {kRewardType, kRewardAmount});
                  OnAdClosed.Raise(this, {});
                },
                [this] { OnAdLeavingApplication.Raise(this, {}); }});
  OnAdOpening.Raise(this, {});
  OnAdStarted.Raise(this, {});
}

}  // namespace platform
