#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "platform/ads/AdTypes.h"
#include "platform/ads/AdWorker.h"

namespace platform {

class RewardBasedVideoAd;

// Stands in for the mobile-ads SDK on a desktop. Loads finish after a short delay on a thread of its own
// and fail while the network is unreachable or when the deployment asks for failures. It also keeps what
// a player would see: the banners that are up and the full-screen ad that covers the screen.
class MobileAds : public engine::Component {
 public:
  // What a banner shows while it is up.
  // Read in the frame it is asked for: the unit id is a view into the banner, which outlives the frame.
  struct BannerLook {
    std::string_view unitId;
    AdSize size = AdSize::Banner;
  };
  // The full-screen ad that covers the screen, and what closing it or tapping it does.
  struct FullScreenAd {
    std::string title;
    std::string unitId;
    std::function<void()> close;
    std::function<void()> leaveApplication;
  };
  // Where a banner view keeps the state the display reads.
  struct BannerState {
    std::string unitId;
    AdSize size;
    AdPosition position;
    std::atomic<bool> loaded{false};
    std::atomic<bool> visible{false};
    // The service's count of changes, once it tracks the banner.
    std::shared_ptr<std::atomic<std::uint64_t>> changes;

    void SetLoaded(bool on) {
      loaded = on;
      Changed();
    }
    void SetVisible(bool on) {
      visible = on;
      Changed();
    }

   private:
    void Changed() const {
      if (changes) ++*changes;
    }
  };
  using LoadResult = std::function<void(const std::string* failure)>;

  static constexpr double kLoadSeconds = 0.5;

  bool failLoads = false;
  // Headless runs wait each frame for the deliveries that are due, so they stay reproducible.
  bool deliverEachFrame = true;

  MobileAds();
  ~MobileAds() override;

  // The running service; null, with a warning naming what needed it, when none runs.
  static MobileAds* Running(const char* forWhat);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Finishes a load on the service's thread after the delay: `done` gets the failure message, or null.
  void StartLoad(LoadResult done);
  void Track(std::shared_ptr<BannerState> banner);
  std::optional<BannerLook> VisibleBanner(AdPosition position) const;

  void Present(FullScreenAd ad);
  const std::optional<FullScreenAd>& Presented() const { return presented_; }
  // Moves whenever what a player sees of the ads may have changed: a banner tracked, loaded, shown or hidden,
  // a full-screen ad presented or closed.
  std::uint64_t Changes() const { return *changes_; }
  // The player closes the full-screen ad, or taps it and leaves for the advertiser.
  void CloseFullScreen();
  void LeaveApplication();

  RewardBasedVideoAd& RewardedVideo() { return *rewarded_; }
  AdWorker& Worker() { return *worker_; }

 private:
  double Now() const;

  std::unique_ptr<AdWorker> worker_;
  std::unique_ptr<RewardBasedVideoAd> rewarded_;
  std::atomic<bool> reachable_{true};
  std::atomic<bool> failing_{false};
  std::vector<std::weak_ptr<BannerState>> banners_;
  std::optional<FullScreenAd> presented_;
  std::shared_ptr<std::atomic<std::uint64_t>> changes_ = std::make_shared<std::atomic<std::uint64_t>>(0);
};

}  // namespace platform
