#pragma once

#include <atomic>
#include <string>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdTypes.h"

namespace platform {

// The ads service's one shared rewarded video: loads for a unit id, shows over the screen, and grants its
// reward when the player closes it.
class RewardBasedVideoAd {
 public:
  static constexpr const char* kRewardType = "coins";
  static constexpr double kRewardAmount = 10;

  // The shared instance of the running ads service; null when none runs.
  static RewardBasedVideoAd* Instance();

  AdEvent<AdEventArgs> OnAdLoaded;
  AdEvent<AdFailedToLoadEventArgs> OnAdFailedToLoad;
  AdEvent<AdEventArgs> OnAdOpening;
  AdEvent<AdEventArgs> OnAdStarted;
  AdEvent<AdEventArgs> OnAdClosed;
  AdEvent<Reward> OnAdRewarded;
  AdEvent<AdEventArgs> OnAdLeavingApplication;

  void LoadAd(const AdRequest& request, const std::string& adUnitId);
  bool IsLoaded() const { return loaded_; }
  void Show();

 private:
  std::atomic<bool> loaded_{false};
  std::string unitId_;
};

}  // namespace platform
