/*
 * Maps locale names to the game's language numbers, reports background changes and hands links to
 * the opener. A link must pass AllowedUrl before it is recorded and opened; when the opener fails,
 * subscribers of OpenFailed receive the address.
 */
#include "engine/services/AppServices.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "engine/core/Log.h"

namespace engine {

int AppServices::LanguageFromLocale(const std::string& locale) {
  static const std::map<std::string, int> kByCode = {
      {"af", 0},  {"ar", 1},  {"eu", 2},  {"be", 3},  {"bg", 4},  {"ca", 5},  {"zh", 6},  {"cs", 7},
      {"da", 8},  {"nl", 9},  {"en", 10}, {"et", 11}, {"fo", 12}, {"fi", 13}, {"fr", 14}, {"de", 15},
      {"el", 16}, {"he", 17}, {"iw", 17}, {"hu", 18}, {"is", 19}, {"id", 20}, {"in", 20}, {"it", 21},
      {"ja", 22}, {"ko", 23}, {"lv", 24}, {"lt", 25}, {"no", 26}, {"nb", 26}, {"nn", 26}, {"pl", 27},
      {"pt", 28}, {"ro", 29}, {"ru", 30}, {"sh", 31}, {"sr", 31}, {"hr", 31}, {"bs", 31}, {"sk", 32},
      {"sl", 33}, {"es", 34}, {"sv", 35}, {"th", 36}, {"tr", 37}, {"uk", 38}, {"vi", 39}};
  std::string first = locale.substr(0, locale.find(':'));  // LANGUAGE may list several
  // Cuts off territory, encoding and modifier: "pt_BR.UTF-8" becomes "pt", which gives 28.
  std::string lang = first.substr(0, first.find_first_of("_.@-"));
  std::transform(lang.begin(), lang.end(), lang.begin(), [](unsigned char c) { return std::tolower(c); });
  auto it = kByCode.find(lang);
  if (it == kByCode.end()) return kLanguageUnknown;
  if (lang == "zh") {
    // The region is the two characters after "zh_", so "zh_TW.UTF-8" gives 41, while plain "zh"
    // keeps 6. Without the size check, substr(3) would throw on "zh".
    std::string region = first.size() > 3 ? first.substr(3, 2) : "";
    if (region == "CN" || region == "SG") return 40;
    if (region == "TW" || region == "HK" || region == "MO") return 41;
  }
  return it->second;
}

int AppServices::LanguageFromEnvironment() {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(name);
    // An empty variable counts as unset. The first one with text decides, even when its language
    // is unknown.
    if (v && *v) return LanguageFromLocale(v);
  }
  return kLanguageUnknown;
}

void AppServices::SetBackground(bool background) {
  if (background == background_) return;
  // Stored before raising, so a subscriber that asks InBackground already sees the new state.
  background_ = background;
  backgroundChanged_.OnNext(background);
}

bool AppServices::AllowedUrl(const std::string& url) {
  static const char* kSchemes[] = {"http://", "https://", "line://", "twitter://", "fb://", "market://"};
  if (url.find_first_of(" \t\r\n\"'`\\") != std::string::npos) return false;
  return std::any_of(std::begin(kSchemes), std::end(kSchemes), [&](const char* s) { return url.rfind(s, 0) == 0; });
}

void AppServices::OpenUrl(const std::string& url) {
  if (!AllowedUrl(url)) {
    Log::Warning("refused to open a link with an unexpected scheme or characters");
    return;
  }
  opened_.push_back(url);
  Log::Info("open url: " + url);
  if (opener_(url)) return;
  // The address goes to the log, so the player can still copy it from there.
  Log::Warning("no web browser found (xdg-open could not start) to open " + url);
  openFailed_.OnNext(url);
}

// Leaves the list empty, so each recorded link is handed out once.
std::vector<std::string> AppServices::TakeOpenedUrls() { return std::exchange(opened_, {}); }

}  // namespace engine
