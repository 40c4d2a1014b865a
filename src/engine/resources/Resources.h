#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/backend/AssetLoader.h"

namespace engine {

// Assets by path without extension, below the asset folder ("Sound/decision" finds Sound/decision.wav).
// Loaded pictures and clips are cached while something holds them.
class Resources {
 public:
  Resources(AssetLoader* loader, std::string root) : loader_(loader), root_(std::move(root)) {}

  PicturePtr LoadPicture(const std::string& path);
  AudioClipPtr LoadClip(const std::string& path);
  // Whether a sound file is there at all, so a caller can tell a missing clip from one that failed to load.
  bool HasClip(const std::string& path) { return Locate(path, kClipExtensions).has_value(); }
  // A text asset (.lua or .txt); nullopt when missing.
  std::optional<std::string> LoadText(const std::string& path);
  // The text assets directly inside a folder, as paths for LoadText, sorted; none when the folder is missing.
  std::vector<std::string> ListTexts(const std::string& folder);
  // Pictures made by code, found by path like loaded ones; held until replaced.
  void Register(const std::string& path, PicturePtr picture);
  // A picture made by code on its first load, so that a screen offering many pays only for those it shows.
  void RegisterPainter(const std::string& path, std::function<PicturePtr()> paint);
  void UnloadUnused();
  const std::string& Root() const { return root_; }
  size_t CachedCount() const { return pictures_.size() + clips_.size(); }

 private:
  static constexpr std::initializer_list<const char*> kClipExtensions = {".wav", ".ogg"};
  std::optional<std::string> Locate(const std::string& path, std::initializer_list<const char*> extensions);
  void ReportMissing(const std::string& path);

  AssetLoader* loader_;
  std::string root_;
  std::map<std::string, std::weak_ptr<Picture>> pictures_;
  std::map<std::string, std::weak_ptr<const AudioClip>> clips_;
  std::map<std::string, PicturePtr> registered_;
  std::map<std::string, std::function<PicturePtr()>> painters_;
  std::set<std::string> reported_;
};

}  // namespace engine
