#include "services/GameLibUtil.h"

#include "engine/runtime/Engine.h"
#include "services/DeploymentConfig.h"

namespace gamelib {

std::string GameLibUtil::GetStoreURL(const std::string&) {
  return "https://" + DeploymentConfig::Current().storeHost + "/store/apps/details?id=" + kApplicationId;
}

void GameLibUtil::OpenReviewPage(const std::string& storeLang) {
  engine::Engine::Current().services().OpenUrl(GetStoreURL(storeLang));
}

void GameLibUtil::OpenPrivacyPolicyPage(int) {
  engine::Engine::Current().services().OpenUrl(DeploymentConfig::Current().privacyPolicyUrl);
}

}  // namespace gamelib
