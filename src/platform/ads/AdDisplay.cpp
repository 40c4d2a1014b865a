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
  closeButton->OnClick().Subscribe([](const engine::Unit&) {
    if (auto* ads = Ads()) ads->CloseFullScreen();
  }).AddTo(Owned());
  adBody->OnClick().Subscribe([](const engine::Unit&) {
    if (auto* ads = Ads()) ads->LeaveApplication();
  }).AddTo(Owned());
}

void AdDisplay::ShowBanner(engine::GameObject* strip, engine::Text* label,
                           const std::optional<MobileAds::BannerLook>& look) {
  strip->SetActive(look.has_value());
  if (look) label->text = std::string("Test ad · ") + SizeName(look->size) + "\n" + look->unitId;
}

void AdDisplay::LateUpdate() {
  MobileAds* ads = Ads();
  ShowBanner(topBanner.Get(), topLabel.Get(), ads ? ads->VisibleBanner(AdPosition::Top) : std::nullopt);
  ShowBanner(bottomBanner.Get(), bottomLabel.Get(), ads ? ads->VisibleBanner(AdPosition::Bottom) : std::nullopt);
  const auto* shown = ads && ads->Presented() ? &*ads->Presented() : nullptr;
  fullScreen->SetActive(shown != nullptr);
  if (shown) fullScreenLabel->text = shown->title + "\n" + shown->unitId;
}

}  // namespace platform
