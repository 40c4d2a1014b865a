/*
 * Runs an interstitial from load to close: LoadAd sets the loaded flag from the service's thread,
 * Show trades that flag for a place on the screen, and the close callback raises the closed event.
 */
#include "platform/ads/InterstitialAd.h"

#include "library/InstanceHolder.h"
#include "platform/ads/MobileAds.h"

namespace platform {

InterstitialAd::InterstitialAd(std::string adUnitId)
    : unitId_(std::move(adUnitId)), shared_(std::make_shared<Shared>()) {}

InterstitialAd::~InterstitialAd() { Destroy(); }

void InterstitialAd::LoadAd(const AdRequest&) {
  auto* ads = MobileAds::Running("an interstitial load");
  if (!ads) return;
  ads->StartLoad([shared = shared_, sender = static_cast<const void*>(this)](const std::string* failure) {
    shared->loaded = failure == nullptr;
    if (failure) shared->failed.Raise(sender, {*failure});
  });
}

void InterstitialAd::Show() {
  auto* ads = gamelib::InstanceHolder<MobileAds>::Instance();
  // The exchange spends the load, so a second Show does nothing until another load succeeds.
  if (!ads || !shared_->loaded.exchange(false)) return;
  const void* sender = this;
  ads->Present({"Interstitial ad", unitId_, [shared = shared_, sender] { shared->closed.Raise(sender, {}); }, {}});
  shared_->opening.Raise(sender, {});
}

void InterstitialAd::Destroy() {
  // A load still under way can set this flag again later, but the cleared handlers stay silent.
  shared_->loaded = false;
  shared_->opening.Clear();
  shared_->closed.Clear();
  shared_->failed.Clear();
}

}  // namespace platform
