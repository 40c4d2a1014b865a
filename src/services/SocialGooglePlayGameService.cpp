/*
 * Passes sign-in, leaderboard and score requests to the platform's games service, which is looked
 * up anew on each call. Without that service a request ends after a logged warning, and its
 * callback is not called.
 */
#include "services/SocialGooglePlayGameService.h"

#include "engine/core/Log.h"
#include "library/InstanceHolder.h"
#include "platform/games/GamesService.h"

namespace gamelib {

namespace {

platform::GamesService* Service() {
  auto* service = InstanceHolder<platform::GamesService>::Instance();
  if (!service) engine::Log::DeveloperWarning("the games service is not running");
  return service;
}

}  // namespace

SocialGooglePlayGameService::SocialGooglePlayGameService() {
  InstanceHolder<SocialGooglePlayGameService>::SetInstance(this);
}

eLoginState SocialGooglePlayGameService::Login(std::function<void(eLoginState)> callback) {
  auto* service = Service();
  if (!service) return eLoginState::INVALID;
  service->InitializeInstance(platform::PlayGamesClientConfiguration::Builder().Build());
  service->Activate();
  // The lambda holds `this`, so this object must outlive the sign-in. A failed sign-in leaves
  // loginState_ as it was, so the callback then gets the earlier state.
  service->Authenticate([this, callback = std::move(callback)](bool success, const std::string&) {
    if (success) loginState_ = eLoginState::LOGIN;
    if (callback) callback(loginState_);
  });
  return eLoginState::INVALID;
}

void SocialGooglePlayGameService::ShowLB(const std::string& rankingId) {
  if (auto* service = Service()) service->ShowLeaderboardUI(rankingId);
}

void SocialGooglePlayGameService::SendScore(const std::string& rankingId, std::int32_t score,
                                            std::function<void(bool)> callback) {
  if (auto* service = Service()) service->ReportScore(static_cast<std::int64_t>(score), rankingId, std::move(callback));
}

}  // namespace gamelib
