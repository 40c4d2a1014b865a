#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace engine {

// Typed values under string keys, kept as a readable text file. Saving is atomic: a crash leaves either
// the old file or the new one. A file that cannot be read is moved aside and the defaults apply.
class SettingsStore {
 public:
  using Value = std::variant<std::int32_t, float, bool>;

  // Loads the file at `path` (a missing file is an empty store).
  explicit SettingsStore(std::string path);

  std::int32_t GetInt(const std::string& key, std::int32_t fallback) const;
  float GetFloat(const std::string& key, float fallback) const;
  bool GetBool(const std::string& key, bool fallback) const;
  void SetInt(const std::string& key, std::int32_t value) { Set(key, value); }
  void SetFloat(const std::string& key, float value) { Set(key, value); }
  void SetBool(const std::string& key, bool value) { Set(key, value); }
  bool HasKey(const std::string& key) const { return values_.count(key) > 0; }
  // Writes the file; false (and an error line) when it cannot.
  bool Save();

  const std::map<std::string, Value>& All() const { return values_; }
  const std::string& Path() const { return path_; }
  // $XDG_CONFIG_HOME/APP/settings, else ~/.config/APP/settings, APP being the program's name.
  static std::string DefaultPath(const std::string& appName);

 private:
  void Set(const std::string& key, Value value);
  void Load();
  bool Parse(const std::string& text);
  template <class T>
  T Get(const std::string& key, T fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const T* v = std::get_if<T>(&it->second);
    return v ? *v : fallback;  // a value of another type reads as the default
  }

  std::string path_;
  std::map<std::string, Value> values_;
};

}  // namespace engine
