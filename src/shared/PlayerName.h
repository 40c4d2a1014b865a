#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {
class SettingsStore;
}

namespace concent {

// The name the player goes by on the shared leaderboard, set in the settings screen. Every name that is
// kept or shown has been cleaned: valid UTF-8 of any script, no control characters or line separators, no
// spaces at either end, at most kMaxLength characters.
class PlayerName {
 public:
  static constexpr std::size_t kMaxLength = 16;  // characters (code points), not bytes
  static constexpr const char* kFallback = "Player";

  // The cleaned form of `raw`: invalid UTF-8 becomes U+FFFD, control characters go, spaces are trimmed
  // from both ends and the rest is cut to kMaxLength characters. May be empty.
  static std::string Clean(std::string_view raw);
  // The first of `logins` that is not empty once cleaned, else kFallback.
  static std::string DefaultFrom(std::initializer_list<const char*> logins);
  // The default made from the login name: the account's (getpwuid), else $USER, else $LOGNAME.
  static std::string Default();

  // The stored name, cleaned; the default when none is stored or it cleans to nothing.
  static std::string Current(const engine::SettingsStore& settings);
  // Cleans `raw` and stores it (an empty name is stored as empty, so the default follows the login name);
  // the name now current. The caller saves the store.
  static std::string Store(engine::SettingsStore& settings, std::string_view raw);
};

}  // namespace concent
