/*
 * Loads ads ahead of need: a create call subscribes to the ad's events and requests a load, a show
 * call stores the caller's callbacks, and the closed event runs one of them and requests the next
 * full-screen ad. A show call with nothing loaded takes the same closed path. A failed load leaves
 * a flag or a queued banner and sets retryWanted_, from which Update starts a delayed retry. No
 * lock is held while a callback runs or a load is requested. Start should come before the create
 * calls, because it sets the debug mode that chooses the unit ids.
 */
#include "services/AdMobManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "library/InstanceHolder.h"

using platform::AdEventArgs;
using platform::AdFailedToLoadEventArgs;

AdMobManager::AdMobManager() = default;
AdMobManager::~AdMobManager() { UnsubscribeRewardEvents(); }

AdMobManager::LogFunction AdMobManager::LogAction() const {
  std::lock_guard lock(logLock_);
  return logAction_;
}

void AdMobManager::SetLogAction(LogFunction action) {
  std::lock_guard lock(logLock_);
  logAction_ = std::move(action);
}

// Calls a copy of the action after logLock_ is released, so the action may itself call
// SetLogAction; with none set the text is dropped.
void AdMobManager::Log(const std::string& text) const {
  if (auto action = LogAction()) action(text);
}

void AdMobManager::Awake() {
  gamelib::InstanceHolder<AdMobManager>::SetInstance(this);
  SetLogAction([](const std::string& text) { engine::Log::Info(text); });
}

void AdMobManager::Start() {
  IsDebugMode = AdsTestMode;
  isInitialized_ = true;
}

void AdMobManager::OnDestroy() { UnsubscribeRewardEvents(); }

// ---- unit ids ----

std::string AdMobManager::AdUnitId_Banner(int index) const {
  // With two configured banners, 0 and 1 are in range; 2 or -1 logs an error and ends up with the
  // test id, as an empty entry does.
  bool inRange = index >= 0 && static_cast<size_t>(index) < Android_Banners.size();
  if (!inRange) engine::Log::Error("AdUnitId_Banner() array out of range. index = " + std::to_string(index));
  std::string configured = inRange ? Android_Banners[static_cast<size_t>(index)] : std::string();
  if (configured.empty() || IsDebugMode) {
    engine::Log::DeveloperWarning("Admob AdUnitId_Banner is Test ID.");
    return TEST_BANNER_ADUNIT_ID;
  }
  return configured;
}

std::string AdMobManager::AdUnitId_Interstitial() const {
  if (Android_Interstitial.empty() || IsDebugMode) {
    engine::Log::DeveloperWarning("Admob AdUnitId_Interstitial is Test ID.");
    return TEST_INTERSTITIAL_ADUNIT_ID;
  }
  return Android_Interstitial;
}

std::string AdMobManager::AdUnitId_Reward() const {
  if (Android_Reward.empty() || IsDebugMode) {
    engine::Log::DeveloperWarning("Admob AdUnitId_Reward use test ID.");
    return kTestRewardAdUnitId;
  }
  return Android_Reward;
}

// ---- banners ----

void AdMobManager::CreateBanner(int bannerAdUnitIdIndex, const std::string& identifier, platform::AdSize size,
                                platform::AdPosition pos) {
  if (Banner(identifier)) {
    engine::Log::Error("CreateBanner() the identifier is taken already: " + identifier);
    return;
  }
  std::string unitId = AdUnitId_Banner(bannerAdUnitIdIndex);
  auto view = std::make_unique<platform::BannerView>(unitId, size, pos);
  view->OnAdLoaded().Subscribe([this](const void* sender, const AdEventArgs&) { OnAdLoaded_Banner(sender); });
  view->OnAdFailedToLoad().Subscribe(
      [this](const void* sender, const AdFailedToLoadEventArgs& e) { OnAdFailedToLoad_Banner(sender, e.Message); });
  BannerEntry* entry;
  {
    // The service's thread walks the table while it reports loads.
    std::lock_guard lock(m_lock);
    entry = &m_banners[identifier];
    entry->Instance = std::move(view);
  }
  // The entry must be in the table by now, since the handlers find it by its view, and m_lock must
  // be free: an event raised inside LoadAd would deadlock in FindBanner.
  LoadBanner(*entry);
}

void AdMobManager::LoadBanner(BannerEntry& entry) {
  // Set before LoadAd, so that a result reported during that call is not overwritten.
  entry.Status = eAdMobAdStatus::LOADING;
  entry.Instance->LoadAd(CreateAdRequest());
  entry.Instance->Hide();
}

// The pointer stays valid after the lock is released: std::map does not move its nodes on
// insertion, and no entry is erased. The retry queue relies on this too.
const AdMobManager::BannerEntry* AdMobManager::Banner(const std::string& identifier) const {
  std::lock_guard lock(m_lock);
  auto it = m_banners.find(identifier);
  return it == m_banners.end() ? nullptr : &it->second;
}

void AdMobManager::ShowBanner(const std::string& identifier) {
  if (auto* entry = Banner(identifier)) entry->Instance->Show();
}

void AdMobManager::HideBanner(const std::string& identifier) {
  if (auto* entry = Banner(identifier)) entry->Instance->Hide();
}

AdMobManager::BannerEntry* AdMobManager::FindBanner(const void* sender) {
  std::lock_guard lock(m_lock);
  for (auto& [id, entry] : m_banners)
    if (entry.Instance.get() == sender) return &entry;
  return nullptr;
}

void AdMobManager::OnAdLoaded_Banner(const void* sender) {
  if (BannerEntry* entry = FindBanner(sender)) {
    Log("OnAdLoaded_Banner");
    entry->Status = eAdMobAdStatus::LOADED;
  }
}

void AdMobManager::OnAdFailedToLoad_Banner(const void* sender, const std::string& message) {
  BannerEntry* entry = FindBanner(sender);
  if (!entry) return;
  Log("OnAdFailedToLoad_Banner mes:" + message);
  entry->Status = eAdMobAdStatus::LOAD_FAILED;
  {
    std::lock_guard lock(m_reconnectLock);
    m_reconnectRequestBanners.push_back(entry);
  }
  retryWanted_ = true;
}

// ---- interstitial ----

void AdMobManager::CreateInterstitial() {
  std::string unitId = AdUnitId_Interstitial();
  if (unitId.empty()) return;
  // The flag is up after a close, a failed load or a show with nothing loaded; only then is the
  // old ad told to Destroy before being replaced.
  if (IsClosedInterstitial && m_interstitial) m_interstitial->Destroy();
  IsClosedInterstitial = false;
  m_interstitial = std::make_unique<platform::InterstitialAd>(unitId);
  platform::AdRequest request = CreateAdRequest();
  m_interstitial->OnAdOpening().Subscribe([this](const void*, const AdEventArgs&) { OnAdOpening_Interstitial(); });
  m_interstitial->OnAdClosed().Subscribe([this](const void*, const AdEventArgs&) { OnAdClosed_Interstitial(); });
  m_interstitial->OnAdFailedToLoad().Subscribe(
      [this](const void*, const AdFailedToLoadEventArgs&) { OnAdFailedToLoad_Interstitial(); });
  m_interstitial->LoadAd(request);
}

// Both callbacks are stored before Show, since the opening event may come on another thread. With
// no ad loaded, onClosedCallback runs before FAILED is returned, so a caller should not continue a
// second time on that result.
eAdMobAdResult AdMobManager::ShowInterstitial(Action onOpenedCallback, Action onClosedCallback) {
  {
    std::lock_guard lock(m_lock);
    OnInterstitialOpenedCallback = std::move(onOpenedCallback);
    OnInterstitialClosedCallback = std::move(onClosedCallback);
  }
  if (m_interstitial && m_interstitial->IsLoaded()) {
    m_interstitial->Show();
    return eAdMobAdResult::SUCCESS;
  }
  OnAdClosed_Interstitial();
  return eAdMobAdResult::FAILED;
}

// Moves the callback out and leaves its slot empty. The caller runs it with the lock released, so
// it may start another show, which takes the same lock.
template <class F>
F AdMobManager::Take(F& callback) {
  // Taken under the lock so a callback runs once even when two closes race.
  std::lock_guard lock(m_lock);
  return std::exchange(callback, nullptr);
}

void AdMobManager::OnAdOpening_Interstitial() {
  Log("OnAdOpening_Interstitial");
  if (auto callback = Take(OnInterstitialOpenedCallback)) callback();
}

void AdMobManager::OnAdClosed_Interstitial() {
  IsClosedInterstitial = true;
  if (auto callback = Take(OnInterstitialClosedCallback)) callback();
  Log("OnAdClosed_Interstitial");
  CreateInterstitial();
}

void AdMobManager::OnAdFailedToLoad_Interstitial() {
  Log("OnAdFailedToLoad_Interstitial");
  {
    std::lock_guard lock(m_lock);
    IsFailedToLoadInterstitial = true;
  }
  retryWanted_ = true;
  IsClosedInterstitial = true;
}

// ---- rewarded video ----

void AdMobManager::CreateRewardAds() {
  Log("CreateRewardAds");
  std::string unitId = AdUnitId_Reward();
  if (unitId.empty()) return;
  {
    std::lock_guard lock(m_lock);
    IsFailedToLoadRewardAds = false;
  }
  // Subscribes once, since a second subscription would run each handler twice per event; if
  // Instance() gave null, the next call tries again.
  if (!m_rewardBasedVideoAd) SubscribeRewardEvents();
  if (m_rewardBasedVideoAd) m_rewardBasedVideoAd->LoadAd(CreateAdRequest(), unitId);
}

void AdMobManager::SubscribeRewardEvents() {
  m_rewardBasedVideoAd = platform::RewardBasedVideoAd::Instance();
  auto* ad = m_rewardBasedVideoAd;
  if (!ad) return;
  // Subscribes a handler and records how to undo it. The undo refers to the event inside the video
  // object, so it must not run once that object is gone.
  auto keep = [this](auto& event, auto handler) {
    auto id = event.Subscribe(std::move(handler));
    rewardUnsubscribers_.push_back([&event, id] { event.Unsubscribe(id); });
  };
  keep(ad->OnAdLoaded, [this](const void*, const AdEventArgs&) { Log("OnAdLoaded_Reward"); });
  keep(ad->OnAdFailedToLoad, [this](const void*, const AdFailedToLoadEventArgs&) {
    Log("OnAdFailedToLoad_Reward");
    {
      std::lock_guard lock(m_lock);
      IsFailedToLoadRewardAds = true;
    }
    retryWanted_ = true;
  });
  keep(ad->OnAdOpening, [this](const void*, const AdEventArgs&) { OnAdOpening_Reward(); });
  keep(ad->OnAdStarted, [this](const void*, const AdEventArgs&) { Log("OnAdStarted_Reward"); });
  keep(ad->OnAdClosed, [this](const void*, const AdEventArgs&) { OnAdClosed_Reward(); });
  keep(ad->OnAdRewarded, [this](const void*, const platform::Reward& r) { OnAdRewarded_Reward(r); });
  keep(ad->OnAdLeavingApplication, [this](const void*, const AdEventArgs&) { Log("OnAdLeavingApplication_Reward"); });
}

// The unsubscribers run only if Instance() still returns the object they refer to; otherwise they
// are dropped uncalled. OnDestroy and the destructor both come here, and the later call finds the
// list empty.
void AdMobManager::UnsubscribeRewardEvents() {
  // The shared video outlives this manager; its events must not reach a manager that is gone.
  if (platform::RewardBasedVideoAd::Instance() == m_rewardBasedVideoAd)
    for (auto& unsubscribe : rewardUnsubscribers_) unsubscribe();
  rewardUnsubscribers_.clear();
  m_rewardBasedVideoAd = nullptr;
}

bool AdMobManager::IsRewardAdsPrepared() const { return m_rewardBasedVideoAd && m_rewardBasedVideoAd->IsLoaded(); }

// A video that is not ready runs onClosed and requests a load before FAILED is returned, so
// onClosed alone is no sign that a reward was earned.
eAdMobAdResult AdMobManager::ShowRewardAds(Action onOpening, Action onClosed,
                                           std::function<void(const platform::Reward&)> onRewarded) {
  Log("ShowRewardAds");
  {
    std::lock_guard lock(m_lock);
    OnRewardOpening = std::move(onOpening);
    OnRewardClosed = std::move(onClosed);
    OnRewardRewarded = std::move(onRewarded);
  }
  if (IsRewardAdsPrepared()) {
    m_rewardBasedVideoAd->Show();
    return eAdMobAdResult::SUCCESS;
  }
  OnAdClosed_Reward();
  return eAdMobAdResult::FAILED;
}

void AdMobManager::OnAdOpening_Reward() {
  Log("OnAdOpening_Reward");
  if (auto callback = Take(OnRewardOpening)) callback();
}

void AdMobManager::OnAdClosed_Reward() {
  Log("OnAdClosed_Reward");
  if (auto callback = Take(OnRewardClosed)) callback();
  CreateRewardAds();
}

// The reward has its own slot, so it may arrive before or after the close, and taking the callback
// lets one show call pay out at most once.
void AdMobManager::OnAdRewarded_Reward(const platform::Reward& reward) {
  Log(engine::Format("OnAdRewarded_Reward() reward type = {0} reward amount = {1}", reward.Type, reward.Amount));
  if (auto callback = Take(OnRewardRewarded)) callback(reward);
}

// ---- retries ----

AdMobManager::BannerEntry* AdMobManager::TakeReconnectBanner() {
  std::lock_guard lock(m_reconnectLock);
  if (m_reconnectRequestBanners.empty()) return nullptr;
  BannerEntry* entry = m_reconnectRequestBanners.front();
  m_reconnectRequestBanners.pop_front();
  // With three banners queued, the first and second Update each take one and raise the signal
  // again; the third empties the queue and leaves it down.
  if (!m_reconnectRequestBanners.empty()) retryWanted_ = true;  // one a frame
  return entry;
}

bool AdMobManager::TakeFlag(bool& flag) {
  std::lock_guard lock(m_lock);
  return std::exchange(flag, false);
}

// The signal is cleared before the requests are read, so a failure arriving during this call
// raises it again for the next frame; clearing it at the end could lose that failure.
void AdMobManager::Update() {
  // Set after the flag or the banner it announces, so that one seen here finds its request in place.
  if (!retryWanted_.exchange(false)) return;
  if (BannerEntry* entry = TakeReconnectBanner())
    StartRoutine(DoWaitAndReconnect([this, entry] { LoadBanner(*entry); }, kBannerRetrySeconds));
  if (TakeFlag(IsFailedToLoadRewardAds))
    StartRoutine(DoWaitAndReconnect([this] { CreateRewardAds(); }, kRewardRetrySeconds));
  if (TakeFlag(IsFailedToLoadInterstitial))
    StartRoutine(DoWaitAndReconnect([this] { CreateInterstitial(); }, kInterstitialRetrySeconds));
}

// Waits at least once, and again while the network is unreachable: with a waitTime of 3 and the
// network back after 7 seconds, the checks at 3 and 6 fail and the action runs at about 9. The
// action is taken by value because the coroutine outlives the caller's temporary.
engine::Routine AdMobManager::DoWaitAndReconnect(Action reconnectAction, double waitTime) {
  do {
    co_await engine::Seconds(waitTime);
  } while (!engine().services().NetworkReachable());
  reconnectAction();
}
