#pragma once

#include <optional>
#include <string>
#include <vector>

namespace gamelib {

// Share links for Twitter, Facebook and LINE, opened through the device's link service. The picture path
// is accepted for every network and used by none.
class SnsUtil {
 public:
  static void ShareTwitter(const std::string& msg, const std::string& imgPath);
  static void ShareTwitterWebTo(const std::string& message, const std::string& url,
                                const std::optional<std::vector<std::string>>& tags);
  static void ShareFacebook(const std::string& msg, const std::string& imgPath);
  static void ShareFacebookWebTo(const std::string& appId, const std::string& hashTag, const std::string& msg,
                                 const std::optional<std::string>& linkURL);
  static void ShareLine(const std::string& msg, const std::string& imgPath);
  static void ShareInstagram(const std::string& msg, const std::string& imgPath);

  // The links themselves, as opened.
  static std::string TwitterLink(const std::string& message, const std::string& url,
                                 const std::optional<std::vector<std::string>>& tags);
  static std::string FacebookLink(const std::string& appId, const std::string& hashTag, const std::string& msg,
                                  const std::optional<std::string>& linkURL);
  static std::string LineLink(const std::string& msg);
};

}  // namespace gamelib
