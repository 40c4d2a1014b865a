#pragma once

#include <string>

namespace app {

// Where this run reads its assets: the folder given with --assets, else the installed share/numbrook/assets
// beside the binary, else the source tree, but only for a binary run from its own build folder.
struct AssetFolder {
  std::string path;
  std::string error;  // one line naming the places looked in, when none was found
};

AssetFolder FindAssetFolder(const std::string& given);

}  // namespace app
