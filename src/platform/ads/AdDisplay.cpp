/*
 * Mirrors the ad service's state onto objects from the layout. Clicks go out to the service
 * through the handlers set in Start; LateUpdate pulls the visible banners and the presented
 * full-screen ad back in. The service is looked up at each use and may be null, in which case both
 * strips and the full-screen object are switched off.
 */
#include "platform/ads/AdDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "library/InstanceHolder.h"

namespace platform {

namespace {

MobileAds* Ads() { return gamelib::InstanceHolder<MobileAds>::Instance(); }

const char* SizeName(AdSize size) { return size == AdSize::Banner ? "Banner 320x50" : "Smart banner"; }

}  // namespace

void AdDisplay::Start() {
  closeButton->OnClick()
      .Subscribe([](const engine::Unit&) {
        if (auto* ads = Ads()) ads->CloseFullScreen();
      })
      .AddTo(Owned());
  adBody->OnClick()
      .Subscribe([](const engine::Unit&) {
        if (auto* ads = Ads()) ads->LeaveApplication();
      })
      .AddTo(Owned());
}

void AdDisplay::ShowBanner(engine::GameObject* strip, engine::Text* label,
                           const std::optional<MobileAds::BannerLook>& look) {
  strip->SetActive(look.has_value());
  if (!look) return;
  labelText_.assign("Test ad · ").append(SizeName(look->size)).append("\n").append(look->unitId);
  ShowLabelText(*label);
}

void AdDisplay::ShowLabelText(engine::Text& label) {
  if (label.text != labelText_) label.text = labelText_;
}

void AdDisplay::LateUpdate() {
  MobileAds* ads = Ads();
  // Read before what it counts, so that a change made meanwhile is shown in the next frame.
  const std::optional<std::uint64_t> changes = ads ? std::optional(ads->Changes()) : std::nullopt;
  // Without a service `shownChanges_` stays empty, so this test fails and the objects are switched
  // off again each frame; with one, a frame whose count has not moved ends here.
  if (shownChanges_ && ads == shownFor_ && changes == shownChanges_) return;  // nothing shown has changed
  shownFor_ = ads;
  shownChanges_ = changes;
  ShowBanner(topBanner.Get(), topLabel.Get(), ads ? ads->VisibleBanner(AdPosition::Top) : std::nullopt);
  ShowBanner(bottomBanner.Get(), bottomLabel.Get(), ads ? ads->VisibleBanner(AdPosition::Bottom) : std::nullopt);
  // Points into the service's own optional, so it must not be kept beyond this call.
  const auto* shown = ads && ads->Presented() ? &*ads->Presented() : nullptr;
  fullScreen->SetActive(shown != nullptr);
  if (!shown) return;
  labelText_.assign(shown->title).append("\n").append(shown->unitId);
  ShowLabelText(*fullScreenLabel);
}

}  // namespace platform
