/*
 * Runs simulated ad loads and holds what is on screen. Update passes network state, the failure
 * switch and the clock to the worker thread, where load callbacks run; banners and the full-screen
 * ad are changed through Track, Present and CloseFullScreen, each raising the shared change count.
 */
#include "platform/ads/MobileAds.h"

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "library/InstanceHolder.h"
#include "platform/ads/RewardBasedVideoAd.h"

namespace platform {

MobileAds::MobileAds() : worker_(std::make_unique<AdWorker>()), rewarded_(std::make_unique<RewardBasedVideoAd>()) {}

// The thread goes first: its jobs reach the rewarded video and the banners.
MobileAds::~MobileAds() { worker_.reset(); }

MobileAds* MobileAds::Running(const char* forWhat) {
  auto* ads = gamelib::InstanceHolder<MobileAds>::Instance();
  if (!ads) engine::Log::DeveloperWarning(std::string(forWhat) + " was asked for with no ads service running");
  return ads;
}

void MobileAds::Awake() { gamelib::InstanceHolder<MobileAds>::SetInstance(this); }

double MobileAds::Now() const { return engine().time().realtimeSinceStartup; }

void MobileAds::Update() {
  // Release stores: the worker reads them in jobs that the clock below lets run.
  reachable_.store(engine().services().NetworkReachable(), std::memory_order_release);
  failing_.store(failLoads, std::memory_order_release);
  worker_->AdvanceClock(Now());
  // A load posted at clock 10.0 is due at 10.5; the first Update at or past that time waits here
  // until its callback has run.
  if (deliverEachFrame) worker_->Drain();
}

void MobileAds::OnDestroy() {
  // Stops the thread before the ads whose handlers it calls go away.
  worker_.reset();
  presented_.reset();
  // Another instance may have registered since, and its entry must stay.
  if (gamelib::InstanceHolder<MobileAds>::Instance() == this) gamelib::InstanceHolder<MobileAds>::SetInstance(nullptr);
}

void MobileAds::StartLoad(LoadResult done) {
  // Once OnDestroy has stopped the thread, a load is dropped and `done` is not called.
  if (!worker_) return;
  failing_ = failLoads;
  worker_->Post(Now() + kLoadSeconds, [this, done = std::move(done)] {
    static const std::string kConfigured = "No fill: the deployment configuration makes ad loads fail";
    static const std::string kNoNetwork = "Network Error: the network is unreachable";
    if (failing_) return done(&kConfigured);
    if (!reachable_) return done(&kNoNetwork);
    done(nullptr);
  });
}

void MobileAds::Track(std::shared_ptr<BannerState> banner) {
  std::erase_if(banners_, [](auto& b) { return b.expired(); });
  // Shared ownership of the counter lets a banner that outlives the service go on counting
  // changes.
  banner->changes = changes_;
  banners_.push_back(std::move(banner));
  ++*changes_;
}

std::optional<MobileAds::BannerLook> MobileAds::VisibleBanner(AdPosition position) const {
  // With two visible banners at one position, the one tracked first wins.
  for (auto& weak : banners_)
    if (auto b = weak.lock(); b && b->position == position && b->loaded && b->visible)
      return BannerLook{b->unitId, b->size};
  return std::nullopt;
}

void MobileAds::Present(FullScreenAd ad) {
  presented_ = std::move(ad);
  ++*changes_;
}

void MobileAds::CloseFullScreen() {
  if (!presented_) return;
  // Taken out and the slot emptied before the call, so the callback may present another ad without
  // it being wiped here.
  auto close = std::move(presented_->close);
  presented_.reset();
  ++*changes_;
  if (close) close();
}

void MobileAds::LeaveApplication() {
  if (presented_ && presented_->leaveApplication) presented_->leaveApplication();
}

}  // namespace platform
