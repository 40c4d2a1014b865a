/*
 * Finds assets below the root folder and loads them, sharing those still in use. LoadPicture asks
 * the registered pictures first, then the painters, the cache and the disk; clips have only the
 * cache and the disk, and texts are read anew each time. The cache holds weak pointers, so its
 * entries last as long as their users, while registered pictures are owned here.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <filesystem>

#include "engine/backend/AssetLimits.h"
#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"

namespace engine {

namespace {
// Asset paths come from game data; keep them inside the asset folder.
bool SafeRelative(const std::string& path) {
  if (path.empty() || path.front() == '/') return false;
  // Compared part by part, so "a..b" passes while "a/../b" does not.
  for (const auto& part : std::filesystem::path(path))
    if (part == "..") return false;
  return true;
}
}  // namespace

std::optional<std::string> Resources::Locate(const std::string& path, std::initializer_list<const char*> extensions) {
  if (!SafeRelative(path)) return std::nullopt;
  // The first extension that fits wins: with both x.lua and x.txt present, LoadText("x") reads
  // x.lua.
  for (const char* ext : extensions) {
    std::string file = root_ + "/" + path + ext;
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) return file;
  }
  return std::nullopt;
}

void Resources::ReportMissing(const std::string& path) {
  // The insert succeeds once per path, so an asset asked for every frame is logged a single time.
  if (reported_.insert(path).second) Log::Error("asset not found: " + path);
}

PicturePtr Resources::LoadPicture(const std::string& path) {
  if (auto it = registered_.find(path); it != registered_.end()) return it->second;
  if (auto it = painters_.find(path); it != painters_.end()) {
    // `it` must outlive this call, so a painter must not load or register its own path. Its result
    // is kept even when null, so it runs once.
    PicturePtr painted = it->second();
    painters_.erase(it);
    return registered_[path] = std::move(painted);
  }
  if (auto it = pictures_.find(path); it != pictures_.end())
    if (auto p = it->second.lock()) return p;
  auto file = Locate(path, {".png"});
  if (!file || !loader_) {
    ReportMissing(path);
    return nullptr;
  }
  PicturePtr picture = loader_->LoadPicture(*file);
  if (!picture) return nullptr;  // the loader has said why
  pictures_[path] = picture;
  return picture;
}

AudioClipPtr Resources::LoadClip(const std::string& path) {
  if (auto it = clips_.find(path); it != clips_.end())
    if (auto c = it->second.lock()) return c;
  auto file = Locate(path, kClipExtensions);
  if (!file || !loader_) {
    ReportMissing(path);
    return nullptr;
  }
  AudioClipPtr clip = loader_->LoadClip(*file);
  if (!clip) return nullptr;  // the loader has said why
  clips_[path] = clip;
  return clip;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
  auto file = Locate(path, {".lua", ".txt", ""});
  if (!file) {
    ReportMissing(path);
    return std::nullopt;
  }
  RegularFile::Read read = RegularFile::ReadAll(*file, AssetLimits::kTextBytes);
  if (!read.ok) {
    Log::ErrorFormat("text {0}: the file {1}; not loaded", *file, read.problem);
    return std::nullopt;
  }
  return std::move(read.text);
}

std::vector<std::string> Resources::ListTexts(const std::string& folder) {
  std::vector<std::string> paths;
  std::error_code ec;
  if (!SafeRelative(folder)) return paths;
  // With `ec` given, a folder that can't be opened yields an empty walk instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(root_ + "/" + folder, ec)) {
    auto ext = entry.path().extension();
    if (entry.is_regular_file(ec) && (ext == ".lua" || ext == ".txt"))
      paths.push_back(folder + "/" + entry.path().stem().string());
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

void Resources::Register(const std::string& path, PicturePtr picture) {
  painters_.erase(path);
  registered_[path] = std::move(picture);
}

void Resources::RegisterPainter(const std::string& path, std::function<PicturePtr()> paint) {
  // LoadPicture asks registered_ first, so an old picture left here would hide the new painter.
  registered_.erase(path);
  painters_[path] = std::move(paint);
}

void Resources::UnloadUnused() {
  std::erase_if(pictures_, [](auto& e) { return e.second.expired(); });
  std::erase_if(clips_, [](auto& e) { return e.second.expired(); });
}

}  // namespace engine
