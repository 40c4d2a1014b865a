#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace concent {

// Where and when ads appear: the header and footer banners, and a full-screen ad at most once per 180 s of
// running time, counted across runs, with the music muted while it is up.
class AdsController : public engine::Component {
 public:
  static constexpr int ADS_HEADER_ID = 0;
  static constexpr int ADS_FOTTER_ID = 1;
  static constexpr float kIntersIntervalSec = 180;

  bool IsInitialized() const { return isInitialized_; }

  void Awake() override;
  void Start() override;

  void ShowHeaderBanner();
  void ShowFotterBanner();
  void HideHeaderBanner();
  // Shows a full-screen ad when one is due; the caller always goes on through closeCallback, exactly once.
  void ShowInters(std::function<void()> closeCallback);
  // Adds the running time since the last check to the stored interval; true when it passes 180 s.
  bool NeedsShowInters();

 private:
  engine::Routine CreateBanners();

  bool isInitialized_ = false;
  float prevCheckTime = 0;
};

}  // namespace concent
