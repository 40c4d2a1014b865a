/*
 * Waits until the ad manager is ready, then creates a top and a bottom banner under the names that
 * the show and hide calls use later. Full-screen ads depend on a running-time counter kept in the
 * settings. Without a registered ad manager the banner calls do nothing.
 */
#include "services/AdsController.h"

#include <string>

#include "engine/runtime/Engine.h"
#include "library/InstanceHolder.h"
#include "services/AdMobManager.h"
#include "shared/PrefKeys.h"
#include "sound/Sound.h"

namespace concent {

namespace {

AdMobManager* Ads() { return gamelib::InstanceHolder<AdMobManager>::Instance(); }

const std::string kHeader = std::to_string(AdsController::ADS_HEADER_ID);
const std::string kFotter = std::to_string(AdsController::ADS_FOTTER_ID);

}  // namespace

void AdsController::Awake() { gamelib::InstanceHolder<AdsController>::SetInstance(this); }

void AdsController::Start() { StartRoutine(CreateBanners()); }

engine::Routine AdsController::CreateBanners() {
  // The manager may not be registered yet when Start runs, so the test looks it up afresh and
  // checks for null first.
  auto managerReady = [] { return Ads() && Ads()->IsInitialized(); };
  co_await engine::Until(managerReady);
  Ads()->CreateBanner(ADS_HEADER_ID, kHeader, platform::AdSize::Banner, platform::AdPosition::Top);
  Ads()->CreateBanner(ADS_FOTTER_ID, kFotter, platform::AdSize::SmartBanner, platform::AdPosition::Bottom);
  isInitialized_ = true;
}

void AdsController::ShowHeaderBanner() {
  if (auto* ads = Ads()) ads->ShowBanner(kHeader);
}

void AdsController::ShowFotterBanner() {
  if (auto* ads = Ads()) ads->ShowBanner(kFotter);
}

void AdsController::HideHeaderBanner() {
  if (auto* ads = Ads()) ads->HideBanner(kHeader);
}

// Asking changes the answer, because each call moves prevCheckTime and saves the counter. With 100
// s stored and 90 s elapsed, the total of 190 is due and 0 is stored; a total of exactly 180 is
// not due.
bool AdsController::NeedsShowInters() {
  auto now = static_cast<float>(engine().time().realtimeSinceStartup);
  float elapsed = now - prevCheckTime;
  prevCheckTime = static_cast<float>(engine().time().realtimeSinceStartup);
  auto& settings = engine().settings();
  float total = elapsed + settings.GetFloat(PrefKeys::INTERS_INTERVAL, 0);
  bool due = total > kIntersIntervalSec;
  settings.SetFloat(PrefKeys::INTERS_INTERVAL, due ? 0 : total);
  settings.Save();
  return due;
}

void AdsController::ShowInters(std::function<void()> closeCallback) {
  if (!NeedsShowInters() || !Ads()) {
    if (closeCallback) closeCallback();
    return;
  }
  bool musicOn = engine().settings().GetBool(PrefKeys::BGM_ON, true);
  if (musicOn)
    if (auto* sound = gamelib::Sound::GetInstance()) sound->VolBgmOff();
  // musicOn is the setting as it was when the ad opened. The sound object is looked up again
  // because it may be gone when the ad closes.
  Ads()->ShowInterstitial({}, [closeCallback = std::move(closeCallback), musicOn] {
    if (closeCallback) closeCallback();
    if (auto* sound = gamelib::Sound::GetInstance()) sound->VolBgm(musicOn);
  });
}

}  // namespace concent
