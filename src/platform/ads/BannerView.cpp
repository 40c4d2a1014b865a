/*
 * Gives a banner its state block, lists that block with the running ads service and reports load
 * results through the view's events. The block is shared with load jobs, so a load may finish
 * after the view has gone.
 */
#include "platform/ads/BannerView.h"

#include "library/InstanceHolder.h"

namespace platform {

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position) : shared_(std::make_shared<Shared>()) {
  shared_->state.unitId = std::move(adUnitId);
  shared_->state.size = size;
  shared_->state.position = position;
  shared_->state.visible = true;  // like the real thing, a banner shows itself once loaded unless hidden
  // The pointer aims at `state` but owns the whole `Shared` block, so locking it keeps the events
  // alive too.
  if (auto* ads = gamelib::InstanceHolder<MobileAds>::Instance())
    ads->Track(std::shared_ptr<MobileAds::BannerState>(shared_, &shared_->state));
}

BannerView::~BannerView() {
  shared_->loaded.Clear();
  shared_->failed.Clear();
  shared_->state.SetVisible(false);
}

void BannerView::LoadAd(const AdRequest&) {
  auto* ads = MobileAds::Running("a banner load");
  if (!ads) return;
  ads->StartLoad([shared = shared_, sender = static_cast<const void*>(this)](const std::string* failure) {
    shared->state.SetLoaded(failure == nullptr);
    if (failure)
      shared->failed.Raise(sender, {*failure});
    else
      shared->loaded.Raise(sender, {});
  });
}

}  // namespace platform
