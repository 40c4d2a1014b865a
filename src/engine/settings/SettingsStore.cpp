#include "engine/settings/SettingsStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr const char* kHeader = "# settings";

bool ValidKey(const std::string& key) {
  return !key.empty() && key.find_first_of("\n\r\t ") == std::string::npos;
}

std::string Encode(const SettingsStore::Value& v) {
  if (auto* i = std::get_if<std::int32_t>(&v)) return "int " + std::to_string(*i);
  if (auto* b = std::get_if<bool>(&v)) return std::string("bool ") + (*b ? "true" : "false");
  char buf[64];
  std::snprintf(buf, sizeof buf, "float %.9g", static_cast<double>(std::get<float>(v)));
  return buf;
}

bool Decode(const std::string& type, const std::string& text, SettingsStore::Value& out) {
  const char* b = text.data();
  const char* e = b + text.size();
  if (type == "int") {
    std::int32_t i = 0;
    auto [p, ec] = std::from_chars(b, e, i);
    if (ec != std::errc() || p != e) return false;
    out = i;
  } else if (type == "float") {
    char* end = nullptr;
    float f = std::strtof(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size()) return false;
    out = f;
  } else if (type == "bool") {
    if (text != "true" && text != "false") return false;
    out = text == "true";
  } else {
    return false;
  }
  return true;
}

// Flushes a file or folder to disk; false when it cannot be opened.
bool SyncPath(const std::string& path, int flags) {
  int fd = ::open(path.c_str(), flags);
  if (fd < 0) return false;
  ::fsync(fd);
  ::close(fd);
  return true;
}

}  // namespace

SettingsStore::SettingsStore(std::string path) : path_(std::move(path)) { Load(); }

std::string SettingsStore::DefaultPath(const std::string& appName) {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && *xdg) return std::string(xdg) + "/" + appName + "/settings";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.config/" + appName + "/settings";
}

std::int32_t SettingsStore::GetInt(const std::string& key, std::int32_t fallback) const { return Get(key, fallback); }
float SettingsStore::GetFloat(const std::string& key, float fallback) const { return Get(key, fallback); }
bool SettingsStore::GetBool(const std::string& key, bool fallback) const { return Get(key, fallback); }

void SettingsStore::Set(const std::string& key, Value value) {
  if (!ValidKey(key)) {
    Log::Error("settings: refused a key with blanks or line breaks");
    return;
  }
  values_[key] = value;
}

void SettingsStore::Load() {
  std::ifstream in(path_, std::ios::binary);
  if (!in) return;
  std::ostringstream text;
  text << in.rdbuf();
  if (Parse(text.str())) return;
  values_.clear();
  std::error_code ec;
  std::filesystem::rename(path_, path_ + ".corrupt", ec);
  Log::Warning("settings file " + path_ + " could not be read; moved it to " + path_ +
               ".corrupt and using defaults");
}

bool SettingsStore::Parse(const std::string& text) {
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '#') continue;
    size_t a = line.find(' '), b = a == std::string::npos ? a : line.find(' ', a + 1);
    if (b == std::string::npos) return false;
    std::string key = line.substr(0, a), type = line.substr(a + 1, b - a - 1);
    Value v;
    if (!ValidKey(key) || !Decode(type, line.substr(b + 1), v)) return false;
    values_[key] = v;
  }
  return true;
}

bool SettingsStore::Save() {
  std::filesystem::path file(path_);
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  std::string tmp = path_ + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << kHeader << "\n";
    for (auto& [key, value] : values_) out << key << ' ' << Encode(value) << "\n";
    out.flush();
    if (!out) {
      Log::Error("settings: could not write " + tmp);
      return false;
    }
  }
  SyncPath(tmp, O_RDONLY);
  std::filesystem::rename(tmp, file, ec);
  if (ec) {
    Log::Error("settings: could not replace " + path_ + ": " + ec.message());
    return false;
  }
  SyncPath(file.has_parent_path() ? file.parent_path().string() : ".", O_RDONLY | O_DIRECTORY);
  return true;
}

}  // namespace engine
