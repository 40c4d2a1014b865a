#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace stg01 {

// A stage of the shooter as the player reads it, "1-2": stage 1, phase 2. Stages are played in order of stage,
// then phase.
struct StageNumber {
  int stage = 1;
  int phase = 1;

  auto operator<=>(const StageNumber&) const = default;

  // "1-2", as the screen, the log and the play history name it.
  std::string Name() const;
  // The name's stage script, "stg0102".
  std::string ScriptName() const;
  // The number a name gives ("1-2"), or none when it is not one.
  static std::optional<StageNumber> FromName(std::string_view name);
  // The number a stage script's name gives (exactly "stg" and four digits, as "stg0102"), or none.
  static std::optional<StageNumber> FromScriptName(std::string_view name);
};

}  // namespace stg01
