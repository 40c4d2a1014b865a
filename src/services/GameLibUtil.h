#pragma once

#include <string>

namespace engine {
class AppServices;
}

namespace gamelib {

// This application's store page, its review page and the privacy-policy page.
class GameLibUtil {
 public:
  static constexpr const char* kApplicationId = "com.ostrane.numbrook";

  // The store language is accepted and not used: the store picks the language itself.
  static std::string GetStoreURL(const std::string& storeLang);
  static void OpenReviewPage(engine::AppServices& services, const std::string& storeLang);
  static void OpenPrivacyPolicyPage(engine::AppServices& services, int lang);
};

}  // namespace gamelib
