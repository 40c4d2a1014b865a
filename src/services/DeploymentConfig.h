#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace gamelib {

// What a deployment decides rather than the code: ad unit ids and test mode, the leaderboard id, the link
// hosts and the privacy-policy address, and switches that make the stand-in services fail. The defaults
// work out of the box: test ads and the public hosts.
class DeploymentConfig : public engine::Component {
 public:
  bool adsTestMode = true;
  std::vector<std::string> bannerIds{"", ""};
  std::string interstitialId;
  std::string rewardId;
  bool adsFailLoads = false;
  std::string leaderboardId = "numbrook_ranking";
  bool gamesFailLogin = false;
  // A PostgreSQL connection string for a leaderboard and history shared by many machines; empty: none.
  std::string scoresUrl;
  static constexpr const char* kScoresUrlKey = "games.scores_url";
  std::string privacyPolicyUrl = "https://numbrook.example.org/privacy.html";
  std::string twitterHost = "twitter.com";
  std::string facebookHost = "www.facebook.com";
  std::string storeHost = "play.google.com";

  void Awake() override;

  // Reads "key = value" lines ('#' starts a comment). A file that cannot be read, or a line that makes no
  // sense, gets a warning and leaves the defaults.
  void Load(const std::string& path);
  // Applies one line; false when it is not a known key with a valid value.
  bool Apply(const std::string& key, const std::string& value);
  // The configuration registered for this run, or the defaults when none is.
  static const DeploymentConfig& Current();
};

}  // namespace gamelib
