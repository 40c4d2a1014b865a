/*
 * Turns a text file of settings into the fields that other services read through Current. Load
 * splits each line into key and value, and Apply finds the setter for the key, which checks the
 * value where the setting has a rule. A rejected value leaves its field as it was, and a later
 * line for the same key overwrites an earlier one. Awake registers the component; with none
 * registered, Current returns the built-in defaults.
 */
#include "services/DeploymentConfig.h"

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>

#include "engine/backend/AssetLimits.h"
#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"
#include "library/InstanceHolder.h"
#include "platform/server/ConnectionString.h"

namespace gamelib {

namespace {

std::string Trim(const std::string& s) {
  // The \r matters for files with Windows line ends, where getline may leave it at the end of the
  // line.
  auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

bool ParseBool(const std::string& v, bool& out) {
  // The comma expression stores the value and then yields true. With another spelling, such as
  // "True", out is left untouched.
  if (v == "true" || v == "on" || v == "1") return out = true, true;
  if (v == "false" || v == "off" || v == "0") return out = false, true;
  return false;
}

std::vector<std::string> SplitList(const std::string& v) {
  std::vector<std::string> items;
  std::stringstream in(v);
  // Empty items keep their place, so "a,,b" gives three entries, but an empty value gives none and
  // a trailing comma adds none.
  for (std::string item; std::getline(in, item, ',');) items.push_back(Trim(item));
  return items;
}

// A host name only: anything else would change the path or the query of the links built on it.
bool ValidHost(const std::string& v) {
  // isalnum is undefined for negative char values, hence the unsigned char.
  return !v.empty() &&
         std::all_of(v.begin(), v.end(), [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-'; });
}

bool ValidWebAddress(const std::string& v) {
  return (v.rfind("https://", 0) == 0 || v.rfind("http://", 0) == 0) &&
         v.find_first_of(" \t\"'`\\") == std::string::npos;
}

}  // namespace

void DeploymentConfig::Awake() { InstanceHolder<DeploymentConfig>::SetInstance(this); }

const DeploymentConfig& DeploymentConfig::Current() {
  static const DeploymentConfig defaults;
  auto* registered = InstanceHolder<DeploymentConfig>::Instance();
  return registered ? *registered : defaults;
}

bool DeploymentConfig::Apply(const std::string& key, const std::string& value) {
  auto text = [&](std::string& field) { return field = value, true; };
  auto host = [&](std::string& field) { return ValidHost(value) && text(field); };
  // The setters capture value by reference, which holds because the map lives no longer than this
  // call.
  const std::map<std::string, std::function<bool()>> setters = {
      {"ads.test_mode", [&] { return ParseBool(value, adsTestMode); }},
      {"ads.banner_ids", [&] { return bannerIds = SplitList(value), true; }},
      {"ads.interstitial_id", [&] { return text(interstitialId); }},
      {"ads.reward_id", [&] { return text(rewardId); }},
      {"ads.fail_loads", [&] { return ParseBool(value, adsFailLoads); }},
      {"games.leaderboard_id", [&] { return !value.empty() && text(leaderboardId); }},
      {"games.fail_login", [&] { return ParseBool(value, gamesFailLogin); }},
      {kScoresUrlKey, [&] { return platform::ConnectionString::Problem(value).empty() && text(scoresUrl); }},
      {"links.privacy_policy", [&] { return ValidWebAddress(value) && text(privacyPolicyUrl); }},
      {"links.twitter_host", [&] { return host(twitterHost); }},
      {"links.facebook_host", [&] { return host(facebookHost); }},
      {"links.store_host", [&] { return host(storeHost); }},
  };
  auto it = setters.find(key);
  return it != setters.end() && it->second();
}

void DeploymentConfig::Load(const std::string& path) {
  engine::RegularFile::Read read = engine::RegularFile::ReadAll(path, engine::AssetLimits::kTextBytes);
  if (!read.ok) {
    engine::Log::Warning("cannot read the deployment configuration " + path + " (" + read.problem +
                         "); using the defaults");
    return;
  }
  std::istringstream in(read.text);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    // Counted before blank lines are skipped, so a warning gives the line's true place in the
    // file.
    ++number;
    // Everything from the first # is dropped, even inside a value. Without one, find returns npos
    // and substr keeps the whole line.
    line = Trim(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    auto eq = line.find('=');
    std::string key = Trim(line.substr(0, eq));
    // The first = splits the line, so "k = a=b" gives the value "a=b" and a value may hold =
    // itself.
    std::string value = eq == std::string::npos ? std::string() : Trim(line.substr(eq + 1));
    // The server's connection string may hold a password: only its key is named.
    if (eq == std::string::npos || !Apply(key, value))
      engine::Log::Warning(path + ":" + std::to_string(number) + ": ignored the setting \"" +
                           (key == kScoresUrlKey ? key : line) + "\"");
  }
}

}  // namespace gamelib
