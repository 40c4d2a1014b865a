#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {
class SettingsStore;
}

namespace concent {

// A practice round of the quiz as a learner shapes it: which operators appear, how large the numbers grow,
// whether divisions come out whole, and how long the round runs. Written and read as the command line takes
// it: "ops=+-*/,max=20,whole,untimed" (any of its items, in any order; what is left out keeps its default).
struct PracticeSetup {
  static constexpr std::array<char, 4> kSigns{'+', '-', '*', '/'};  // in the quiz's operator order
  static constexpr std::uint8_t kAllOperators = 0b1111;
  static constexpr std::array<std::int32_t, 3> kLargest{10, 20, 100};  // beside 0, the standard numbers
  static constexpr std::array<std::int32_t, 3> kSeconds{60, 180, 0};   // 0: untimed

  std::uint8_t operators = kAllOperators;  // bit i: operator i of kSigns
  std::int32_t largest = 0;                // the largest number, or 0 for the standard round's (up to 99)
  bool wholeDivisions = false;
  std::int32_t seconds = 60;  // 0: untimed, ended by the player

  bool Uses(int op) const { return ((operators >> op) & 1) != 0; }
  bool Untimed() const { return seconds == 0; }
  // The shortest text that reads back as this set-up, its items always in the same order.
  std::string ToString() const;

  // A set-up from its text, or what is wrong with the text in a few words.
  static std::variant<PracticeSetup, std::string> Parse(std::string_view text);
  // The mode its rounds are kept under in the play history, apart from the standard round's and from other
  // set-ups' ("PRACTICE:ops=+-,max=20"); and the set-up of such a mode, or none for another mode.
  std::string HistoryMode() const;
  static std::optional<PracticeSetup> OfHistoryMode(std::string_view mode);
  // The stored set-up; a stored value it cannot take keeps that item's default.
  static PracticeSetup Load(const engine::SettingsStore& settings);
  void Store(engine::SettingsStore& settings) const;

  bool operator==(const PracticeSetup&) const = default;
};

}  // namespace concent
