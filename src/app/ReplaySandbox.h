#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/replay/Recording.h"

namespace app {

// A replay's own settings and scores, in a folder of its own that goes when the replay ends: the settings as
// the recording kept them, an empty score store, and nothing written to the player's.
class ReplaySandbox {
 public:
  ReplaySandbox() = default;
  ~ReplaySandbox();
  ReplaySandbox(const ReplaySandbox&) = delete;
  ReplaySandbox& operator=(const ReplaySandbox&) = delete;

  // Makes the folder, writes the settings and points the data folder there; what went wrong, or empty.
  std::string Open(const engine::RecordingHeader& header);
  std::string SettingsPath() const { return (folder_ / "settings").string(); }

 private:
  std::filesystem::path folder_;
  std::optional<std::string> dataHome_;  // the player's XDG_DATA_HOME, given back at the end
  bool opened_ = false;
};

}  // namespace app
