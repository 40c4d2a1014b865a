/*
 * Cleans player names and picks the one to use: the stored name if cleaning leaves any of it, else
 * the first usable login name, else the fallback. A name is cleaned when stored and again when
 * read, so the result keeps the rules whatever the store holds.
 */
#include "shared/PlayerName.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/core/Utf8.h"
#include "engine/settings/SettingsStore.h"
#include "shared/PrefKeys.h"

namespace concent {

namespace {

// C0, DEL and C1 controls, and the two Unicode separators that would break a leaderboard's line.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029; }

// The spaces of Unicode's Zs class (the ideographic space an input method types included).
bool IsSpace(char32_t c) {
  return c == 0x20 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

std::string AccountName() {
  // sysconf answers -1 when it has no limit to give; 16384 bytes then serve.
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  // An account without an entry is no error to getpwuid_r: it returns 0 and leaves `found` null.
  if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_name)
    return {};
  return found->pw_name;
}

}  // namespace

std::string PlayerName::Clean(std::string_view raw) {
  std::u32string name = engine::Utf8::Decode(raw);
  // Controls go before the trim, so that spaces behind a leading tab are trimmed too.
  std::erase_if(name, IsControl);
  auto first = std::find_if_not(name.begin(), name.end(), IsSpace);
  name.erase(name.begin(), first);
  // The cut comes before the trim at the end because it can leave a space there: fifteen letters,
  // a space and more letters end as the fifteen letters.
  if (name.size() > kMaxLength) name.resize(kMaxLength);
  while (!name.empty() && IsSpace(name.back())) name.pop_back();
  return engine::Utf8::Encode(name);
}

std::string PlayerName::DefaultFrom(std::initializer_list<const char*> logins) {
  for (const char* login : logins) {
    if (!login) continue;
    if (std::string name = Clean(login); !name.empty()) return name;
  }
  return kFallback;
}

std::string PlayerName::Default() {
  const std::string account = AccountName();
  return DefaultFrom({account.c_str(), std::getenv("USER"), std::getenv("LOGNAME")});
}

std::string PlayerName::Current(const engine::SettingsStore& settings) {
  std::string name = Clean(settings.GetString(PrefKeys::PLAYER_NAME, ""));
  return name.empty() ? Default() : name;
}

std::string PlayerName::Store(engine::SettingsStore& settings, std::string_view raw) {
  settings.SetString(PrefKeys::PLAYER_NAME, Clean(raw));
  return Current(settings);
}

}  // namespace concent
