#include "services/SnsUtil.h"

#include <algorithm>

#include "engine/runtime/Engine.h"
#include "services/DeploymentConfig.h"
#include "services/UrlEscape.h"

namespace gamelib {

namespace {

void Open(const std::string& url) { engine::Engine::Current().services().OpenUrl(url); }

}  // namespace

std::string SnsUtil::TwitterLink(const std::string& message, const std::string& url,
                                 const std::optional<std::vector<std::string>>& tags) {
  std::string tagText;
  if (tags)
    for (const auto& tag : *tags) tagText += (tagText.empty() ? "#" : " #") + tag;
  std::string text = message + "\n" + tagText + "\n" + url;
  return "http://" + DeploymentConfig::Current().twitterHost + "/intent/tweet?text=" + EscapeURL(text);
}

std::string SnsUtil::FacebookLink(const std::string& appId, const std::string& hashTag, const std::string& msg,
                                  const std::optional<std::string>& linkURL) {
  const std::string& host = DeploymentConfig::Current().facebookHost;
  std::string link = "https://" + host + "/dialog/share?app_id=" + appId +
                     "&href=" + (linkURL ? EscapeURL(*linkURL) : std::string()) + "&hashtag=" + EscapeURL(hashTag) +
                     "&quote=" + EscapeURL(msg) + "&redirect_uri=" + EscapeURL("https://" + host + "/");
  std::erase(link, ' ');
  return link;
}

std::string SnsUtil::LineLink(const std::string& msg) { return "line://msg/text/" + EscapeURL(msg); }

void SnsUtil::ShareTwitter(const std::string& msg, const std::string&) { ShareTwitterWebTo(msg, "", std::nullopt); }

void SnsUtil::ShareTwitterWebTo(const std::string& message, const std::string& url,
                                const std::optional<std::vector<std::string>>& tags) {
  Open(TwitterLink(message, url, tags));
}

void SnsUtil::ShareFacebook(const std::string& msg, const std::string&) { ShareFacebookWebTo("", "", msg, ""); }

void SnsUtil::ShareFacebookWebTo(const std::string& appId, const std::string& hashTag, const std::string& msg,
                                 const std::optional<std::string>& linkURL) {
  Open(FacebookLink(appId, hashTag, msg, linkURL));
}

void SnsUtil::ShareLine(const std::string& msg, const std::string&) {
  if (!msg.empty()) Open(LineLink(msg));
}

void SnsUtil::ShareInstagram(const std::string&, const std::string&) {}

}  // namespace gamelib
