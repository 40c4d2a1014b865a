#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace gamelib {

// Named text parameters read from one string such as "speed:2,loop:1". Entries split at ','; key and value
// split at ':' or the full-width colon; ASCII and full-width blanks around the whole text and each entry go.
// A malformed entry or a repeated key throws std::invalid_argument; the entries after it are not read.
class GeneralParameter {
 public:
  GeneralParameter() = default;
  explicit GeneralParameter(std::optional<std::string_view> param) { Parse(param); }

  void Parse(std::optional<std::string_view> param);
  void AddParam(std::string_view param);
  static std::pair<std::optional<std::string>, std::optional<std::string>> ParseParamString(std::string_view param);

  std::optional<std::string> GetValue(const std::string& key) const;
  bool IsExist(const std::string& key) const { return GetValue(key).has_value(); }
  std::optional<std::string> GetValueString(const std::string& key) const { return GetValue(key); }
  // The typed reads throw std::out_of_range for a missing key and std::invalid_argument for a value that
  // is not a number (or does not fit).
  int GetValueInt(const std::string& key) const;
  bool GetValueBool(const std::string& key) const { return GetValueInt(key) > 0; }
  float GetValueFloat(const std::string& key) const;

 private:
  const std::string* Find(const std::string& key) const;
  const std::string& RequireValue(const std::string& key) const;

  std::optional<std::map<std::string, std::string>> paramTable;
};

}  // namespace gamelib
