#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <variant>

#include "engine/settings/SettingsFile.h"

namespace engine {

// Typed values under string keys, kept as a readable text file (a string in quotes, its quotes, backslashes
// and control characters escaped, so any text keeps to its one line). Saving is atomic: a crash leaves either
// the old file or the new one. A damaged file is moved aside and the defaults apply; a file that is there
// but cannot be read (permissions, not a regular file) is left alone: defaults apply and this run does not
// save over it. Another copy of the program may share the file: a save keeps the keys the other copy wrote
// and replaces only those this one changed.
class SettingsStore {
 public:
  using Value = std::variant<std::int32_t, float, bool, std::string>;

  // Loads the file at `path` (a missing file is an empty store).
  explicit SettingsStore(std::string path);

  std::int32_t GetInt(const std::string& key, std::int32_t fallback) const;
  float GetFloat(const std::string& key, float fallback) const;
  bool GetBool(const std::string& key, bool fallback) const;
  std::string GetString(const std::string& key, const std::string& fallback) const;
  void SetInt(const std::string& key, std::int32_t value) { Set(key, value); }
  void SetFloat(const std::string& key, float value) { Set(key, value); }
  void SetBool(const std::string& key, bool value) { Set(key, value); }
  void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
  bool HasKey(const std::string& key) const { return values_.count(key) > 0; }
  // Writes the file; false (and an error line) when it cannot, or when the file is left alone this run.
  bool Save();

  const std::map<std::string, Value>& All() const { return values_; }
  const std::string& Path() const { return file_.Path(); }
  // $XDG_CONFIG_HOME/APP/settings, else ~/.config/APP/settings, APP being the program's name.
  static std::string DefaultPath(const std::string& appName);

 private:
  void Set(const std::string& key, Value value);
  void Load();
  void SetAside(const std::string& why);
  std::string Merge(const RegularFile::Read& current);
  static bool Parse(const std::string& text, std::map<std::string, Value>& into);
  template <class T>
  T Get(const std::string& key, T fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const T* v = std::get_if<T>(&it->second);
    return v ? *v : fallback;  // a value of another type reads as the default
  }

  SettingsFile file_;
  std::map<std::string, Value> values_;
  std::set<std::string> changed_;  // keys set since the last save that reached the disk
  bool leftAlone_ = false;         // the file is there but could not be read or moved aside: never save over it
};

}  // namespace engine
