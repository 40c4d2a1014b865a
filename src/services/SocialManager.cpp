/*
 * Routes each call to the service kept for its kind. Awake fills the map, so before it runs, and
 * for kinds other than GOOGLEPLAYGAMES, Find gives null: LoginState and Login then answer INVALID
 * and the other calls return at once, with no callback called.
 */
#include "services/SocialManager.h"

#include "library/InstanceHolder.h"
#include "services/SocialGooglePlayGameService.h"

namespace gamelib {

void SocialManager::Awake() {
  InstanceHolder<SocialManager>::SetInstance(this);
  systems[eSocialType::GOOGLEPLAYGAMES] = std::make_unique<SocialGooglePlayGameService>();
}

// The map keeps ownership; the pointer is good only while its entry stays in place.
ISocialSystem* SocialManager::Find(eSocialType type) const {
  auto it = systems.find(type);
  return it == systems.end() ? nullptr : it->second.get();
}

eLoginState SocialManager::LoginState(eSocialType type) const {
  auto* system = Find(type);
  return system ? system->LoginState() : eLoginState::INVALID;
}

eLoginState SocialManager::Login(eSocialType type, std::function<void(eLoginState)> callback) {
  auto* system = Find(type);
  return system ? system->Login(std::move(callback)) : eLoginState::INVALID;
}

void SocialManager::ShowLB(eSocialType type, const std::string& rankingId) {
  if (auto* system = Find(type)) system->ShowLB(rankingId);
}

void SocialManager::SendScore(eSocialType type, const std::string& rankingId, std::int32_t score,
                              std::function<void(bool)> callback) {
  if (auto* system = Find(type)) system->SendScore(rankingId, score, std::move(callback));
}

}  // namespace gamelib
