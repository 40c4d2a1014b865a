#pragma once

#include <memory>
#include <string>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdTypes.h"
#include "platform/ads/MobileAds.h"

namespace platform {

// A banner of the ads service: loads on request and shows as a strip at its position once loaded.
class BannerView {
 public:
  BannerView(std::string adUnitId, AdSize size, AdPosition position);
  ~BannerView();  // no event reaches a handler once this returns
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  AdEvent<AdEventArgs>& OnAdLoaded() { return shared_->loaded; }
  AdEvent<AdFailedToLoadEventArgs>& OnAdFailedToLoad() { return shared_->failed; }

  void LoadAd(const AdRequest& request);
  void Show() { shared_->state.SetVisible(true); }
  void Hide() { shared_->state.SetVisible(false); }
  bool IsVisible() const { return shared_->state.visible; }
  const std::string& AdUnitId() const { return shared_->state.unitId; }

 private:
  // Outlives the view while a load the service has not finished still refers to it.
  struct Shared {
    MobileAds::BannerState state;
    AdEvent<AdEventArgs> loaded;
    AdEvent<AdFailedToLoadEventArgs> failed;
  };
  std::shared_ptr<Shared> shared_;
};

}  // namespace platform
