/*
 * Gives a replay a temporary folder with the recorded settings and points XDG_DATA_HOME into it.
 * After a successful Open the destructor puts the variable back and deletes the folder, so the
 * object must outlive the replay.
 */
#include "app/ReplaySandbox.h"

#include <cstdlib>
#include <system_error>
#include <type_traits>
#include <variant>

#include "engine/settings/SettingsStore.h"

namespace app {

std::string ReplaySandbox::Open(const engine::RecordingHeader& header) {
  std::string pattern = (std::filesystem::temp_directory_path() / "numbrook-replay-XXXXXX").string();
  // mkdtemp fills in the X's within pattern itself, which afterwards holds the real folder's name.
  if (!::mkdtemp(pattern.data())) return "cannot make a folder for the replay in " + pattern;
  folder_ = pattern;
  opened_ = true;
  engine::SettingsStore settings(SettingsPath());
  for (const auto& [key, value] : header.settings)
    std::visit(
        [&, &name = key](auto v) {
          if constexpr (std::is_same_v<decltype(v), bool>)
            settings.SetBool(name, v);
          else if constexpr (std::is_same_v<decltype(v), float>)
            settings.SetFloat(name, v);
          else if constexpr (std::is_same_v<decltype(v), std::string>)
            settings.SetString(name, v);
          else
            settings.SetInt(name, v);
        },
        value);
  if (!header.settings.empty() && !settings.Save()) return "cannot write the replay's settings in " + pattern;
  // Stays empty when the variable was unset, which tells the destructor to unset it again.
  if (const char* home = std::getenv("XDG_DATA_HOME")) dataHome_ = home;
  ::setenv("XDG_DATA_HOME", (folder_ / "data").c_str(), 1);
  return "";
}

ReplaySandbox::~ReplaySandbox() {
  if (!opened_) return;
  if (dataHome_)
    ::setenv("XDG_DATA_HOME", dataHome_->c_str(), 1);
  else
    ::unsetenv("XDG_DATA_HOME");
  // The overload with an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

}  // namespace app
