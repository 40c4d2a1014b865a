/*
 * Builds share links from a message and opens them through the app services, with the Twitter and
 * Facebook hosts taken from the deployment configuration. For those two networks the short Share
 * methods fill in the missing parts and pass on to the fuller ones. The link builders do the
 * escaping, so callers pass the message as plain text.
 */
#include "services/SnsUtil.h"

#include <algorithm>

#include "engine/services/AppServices.h"
#include "services/DeploymentConfig.h"
#include "services/UrlEscape.h"

namespace gamelib {

std::string SnsUtil::TwitterLink(const std::string& message, const std::string& url,
                                 const std::optional<std::vector<std::string>>& tags) {
  std::string tagText;
  // Tags "a" and "b" become "#a #b". Without tags this part stays empty, and the message and
  // address are separated by an empty line.
  if (tags)
    for (const auto& tag : *tags) tagText += (tagText.empty() ? "#" : " #") + tag;
  std::string text = message + "\n" + tagText + "\n" + url;
  // The text is escaped as one piece, because a raw # from the tags would end the query.
  return "http://" + DeploymentConfig::Current().twitterHost + "/intent/tweet?text=" + EscapeURL(text);
}

std::string SnsUtil::FacebookLink(const std::string& appId, const std::string& hashTag, const std::string& msg,
                                  const std::optional<std::string>& linkURL) {
  const std::string& host = DeploymentConfig::Current().facebookHost;
  std::string link = "https://" + host + "/dialog/share?app_id=" + appId +
                     "&href=" + (linkURL ? EscapeURL(*linkURL) : std::string()) + "&hashtag=" + EscapeURL(hashTag) +
                     "&quote=" + EscapeURL(msg) + "&redirect_uri=" + EscapeURL("https://" + host + "/");
  // appId and host go in unescaped, so any spaces in them are removed here.
  std::erase(link, ' ');
  return link;
}

std::string SnsUtil::LineLink(const std::string& msg) { return "line://msg/text/" + EscapeURL(msg); }

void SnsUtil::ShareTwitter(engine::AppServices& services, const std::string& msg, const std::string&) {
  ShareTwitterWebTo(services, msg, "", std::nullopt);
}

void SnsUtil::ShareTwitterWebTo(engine::AppServices& services, const std::string& message, const std::string& url,
                                const std::optional<std::vector<std::string>>& tags) {
  services.OpenUrl(TwitterLink(message, url, tags));
}

void SnsUtil::ShareFacebook(engine::AppServices& services, const std::string& msg, const std::string&) {
  ShareFacebookWebTo(services, "", "", msg, "");
}

void SnsUtil::ShareFacebookWebTo(engine::AppServices& services, const std::string& appId, const std::string& hashTag,
                                 const std::string& msg, const std::optional<std::string>& linkURL) {
  services.OpenUrl(FacebookLink(appId, hashTag, msg, linkURL));
}

void SnsUtil::ShareLine(engine::AppServices& services, const std::string& msg, const std::string&) {
  // An empty message opens nothing, unlike the Twitter and Facebook calls, which open their link
  // anyway.
  if (!msg.empty()) services.OpenUrl(LineLink(msg));
}

void SnsUtil::ShareInstagram(engine::AppServices&, const std::string&, const std::string&) {}

}  // namespace gamelib
