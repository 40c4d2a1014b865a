/*
 * Settles which folder the assets are read from and returns either its path or an error, with the
 * other left empty. A folder given by the caller is the sole choice, with no fallback. Otherwise
 * the candidates worked out from the running binary's location are tried in order, and the first
 * that is a directory wins.
 */
#include "app/AssetFolder.h"

#include <filesystem>
#include <vector>

#ifndef NUMBROOK_ASSET_DIR
#define NUMBROOK_ASSET_DIR "assets"
#endif
#ifndef NUMBROOK_BUILD_DIR
#define NUMBROOK_BUILD_DIR ""
#endif

namespace app {

namespace fs = std::filesystem;

namespace {

bool Inside(const fs::path& file, const fs::path& folder) {
  std::error_code ec;
  fs::path base = fs::weakly_canonical(folder, ec);
  if (ec || base.empty()) return false;
  auto rel = fs::weakly_canonical(file, ec).lexically_relative(base);
  // Compares whole path components: /b/bin/x against /b gives bin/x, which is inside, while
  // against /c it gives ../b/bin/x, which is not.
  return !ec && !rel.empty() && *rel.begin() != "..";
}

// The places to look, in order; an installed copy never falls back on the machine it was built on.
std::vector<fs::path> Candidates() {
  std::vector<fs::path> places;
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return places;
  places.push_back(exe.parent_path().parent_path() / "share" / "numbrook" / "assets");
  if (Inside(exe, NUMBROOK_BUILD_DIR)) places.push_back(NUMBROOK_ASSET_DIR);
  return places;
}

}  // namespace

AssetFolder FindAssetFolder(const std::string& given) {
  std::error_code ec;
  if (!given.empty())
    return fs::is_directory(given, ec) ? AssetFolder{given, ""}
                                       : AssetFolder{"", "the assets folder " + given + " is not a folder"};
  std::string looked;
  for (const fs::path& place : Candidates()) {
    if (fs::is_directory(place, ec)) return {place.string(), ""};
    looked += (looked.empty() ? "" : ", ") + place.string();
  }
  if (looked.empty()) looked = "nowhere: the binary's own place is unknown";
  return {"", "no assets found (looked in " + looked + "); name their folder with --assets DIR"};
}

}  // namespace app
