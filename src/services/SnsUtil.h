#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {
class AppServices;
}

namespace gamelib {

// Share links for Twitter, Facebook and LINE, opened through the device's link service. The picture path
// is accepted for every network and used by none.
class SnsUtil {
 public:
  static void ShareTwitter(engine::AppServices& services, const std::string& msg, const std::string& imgPath);
  static void ShareTwitterWebTo(engine::AppServices& services, const std::string& message, const std::string& url,
                                const std::optional<std::vector<std::string>>& tags);
  static void ShareFacebook(engine::AppServices& services, const std::string& msg, const std::string& imgPath);
  static void ShareFacebookWebTo(engine::AppServices& services, const std::string& appId, const std::string& hashTag,
                                 const std::string& msg, const std::optional<std::string>& linkURL);
  static void ShareLine(engine::AppServices& services, const std::string& msg, const std::string& imgPath);
  static void ShareInstagram(engine::AppServices& services, const std::string& msg, const std::string& imgPath);

  // The links themselves, as opened.
  static std::string TwitterLink(const std::string& message, const std::string& url,
                                 const std::optional<std::vector<std::string>>& tags);
  static std::string FacebookLink(const std::string& appId, const std::string& hashTag, const std::string& msg,
                                  const std::optional<std::string>& linkURL);
  static std::string LineLink(const std::string& msg);
};

}  // namespace gamelib
