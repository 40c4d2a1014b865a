#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdTypes.h"

namespace platform {

// A full-screen ad of the ads service: loads once, shows once over the screen, closes on the player's tap.
class InterstitialAd {
 public:
  explicit InterstitialAd(std::string adUnitId);
  ~InterstitialAd();
  InterstitialAd(const InterstitialAd&) = delete;
  InterstitialAd& operator=(const InterstitialAd&) = delete;

  AdEvent<AdEventArgs>& OnAdOpening() { return shared_->opening; }
  AdEvent<AdEventArgs>& OnAdClosed() { return shared_->closed; }
  AdEvent<AdFailedToLoadEventArgs>& OnAdFailedToLoad() { return shared_->failed; }

  void LoadAd(const AdRequest& request);
  bool IsLoaded() const { return shared_->loaded; }
  void Show();
  // Releases the ad: none of its events is raised afterwards.
  void Destroy();

 private:
  struct Shared {
    std::atomic<bool> loaded{false};
    AdEvent<AdEventArgs> opening;
    AdEvent<AdEventArgs> closed;
    AdEvent<AdFailedToLoadEventArgs> failed;
  };
  std::string unitId_;
  std::shared_ptr<Shared> shared_;
};

}  // namespace platform
