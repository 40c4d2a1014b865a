#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "platform/ads/AdEvent.h"
#include "platform/ads/AdTypes.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardBasedVideoAd.h"
#include "services/AdMobEnums.h"

// The game's one front end to the ads service: banners under identifiers, one interstitial and the shared
// rewarded video, and retries of failed loads. The service may raise its events on a thread of its own: the
// load-failure handlers only flag or queue under a lock, and Update turns that into retries on the frame thread.
class AdMobManager : public engine::Component {
 public:
  struct BannerEntry {
    std::atomic<eAdMobAdStatus> Status{eAdMobAdStatus::INIT};
    std::unique_ptr<platform::BannerView> Instance;
  };
  using Action = std::function<void()>;
  using LogFunction = std::function<void(const std::string&)>;

  static constexpr const char* TEST_BANNER_ADUNIT_ID = "ca-app-pub-3940256099942544/6300978111";
  static constexpr const char* TEST_INTERSTITIAL_ADUNIT_ID = "ca-app-pub-3940256099942544/1033173712";
  static constexpr const char* kTestRewardAdUnitId = "ca-app-pub-3940256099942544/5224354917";
  static constexpr double kBannerRetrySeconds = 15;
  static constexpr double kRewardRetrySeconds = 3;
  static constexpr double kInterstitialRetrySeconds = 15;

  // Deployment configuration, set when the objects are built.
  bool AdsTestMode = false;
  std::vector<std::string> Android_Banners;
  std::string Android_Interstitial;
  std::string Android_Reward;

  AdMobManager();
  ~AdMobManager() override;

  bool IsInitialized() const { return isInitialized_; }
  LogFunction LogAction() const;
  void SetLogAction(LogFunction action);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void CreateBanner(int bannerAdUnitIdIndex, const std::string& identifier, platform::AdSize size,
                    platform::AdPosition pos);
  void ShowBanner(const std::string& identifier);
  void HideBanner(const std::string& identifier);
  void CreateInterstitial();
  eAdMobAdResult ShowInterstitial(Action onOpenedCallback, Action onClosedCallback);
  void CreateRewardAds();
  bool IsRewardAdsPrepared() const;
  eAdMobAdResult ShowRewardAds(Action OnOpening, Action OnClosed,
                               std::function<void(const platform::Reward&)> OnRewarded);

  // The banner under an identifier, or null.
  const BannerEntry* Banner(const std::string& identifier) const;

 private:
  std::string AdUnitId_Banner(int index) const;
  std::string AdUnitId_Interstitial() const;
  std::string AdUnitId_Reward() const;
  void Log(const std::string& text) const;
  static platform::AdRequest CreateAdRequest() { return platform::AdRequest::Builder().Build(); }

  void LoadBanner(BannerEntry& entry);
  BannerEntry* FindBanner(const void* sender);
  void OnAdLoaded_Banner(const void* sender);
  void OnAdFailedToLoad_Banner(const void* sender, const std::string& message);

  void OnAdOpening_Interstitial();
  void OnAdClosed_Interstitial();
  void OnAdFailedToLoad_Interstitial();

  void SubscribeRewardEvents();
  void UnsubscribeRewardEvents();
  void OnAdOpening_Reward();
  void OnAdClosed_Reward();
  void OnAdRewarded_Reward(const platform::Reward& reward);

  template <class F>
  F Take(F& callback);
  BannerEntry* TakeReconnectBanner();
  bool TakeFlag(bool& flag);
  engine::Routine DoWaitAndReconnect(Action reconnectAction, double waitTime);

  bool IsDebugMode = false;
  bool isInitialized_ = false;

  // The manager's lock: the two failure flags, the banner table and the pending callbacks.
  mutable std::mutex m_lock;
  mutable std::mutex logLock_;
  LogFunction logAction_;
  std::map<std::string, BannerEntry> m_banners;

  std::mutex m_reconnectLock;
  std::deque<BannerEntry*> m_reconnectRequestBanners;
  std::atomic<bool> retryWanted_{false};  // a failure flag or a banner above waits for Update

  std::unique_ptr<platform::InterstitialAd> m_interstitial;
  std::atomic<bool> IsClosedInterstitial{false};
  bool IsFailedToLoadInterstitial = false;
  Action OnInterstitialOpenedCallback;
  Action OnInterstitialClosedCallback;

  platform::RewardBasedVideoAd* m_rewardBasedVideoAd = nullptr;
  std::vector<std::function<void()>> rewardUnsubscribers_;
  bool IsFailedToLoadRewardAds = false;
  Action OnRewardOpening;
  Action OnRewardClosed;
  std::function<void(const platform::Reward&)> OnRewardRewarded;
};
