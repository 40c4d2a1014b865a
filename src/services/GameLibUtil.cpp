/*
 * Builds the store address from the configured host and the fixed application id, and opens it, or
 * the configured privacy address, through the app services; reviews use the store page.
 */
#include "services/GameLibUtil.h"

#include "engine/services/AppServices.h"
#include "services/DeploymentConfig.h"

namespace gamelib {

std::string GameLibUtil::GetStoreURL(const std::string&) {
  return "https://" + DeploymentConfig::Current().storeHost + "/store/apps/details?id=" + kApplicationId;
}

void GameLibUtil::OpenReviewPage(engine::AppServices& services, const std::string& storeLang) {
  services.OpenUrl(GetStoreURL(storeLang));
}

void GameLibUtil::OpenPrivacyPolicyPage(engine::AppServices& services, int) {
  services.OpenUrl(DeploymentConfig::Current().privacyPolicyUrl);
}

}  // namespace gamelib
